#pragma once

namespace kickstand {

class Scene;

/// The highway of the main ride scene: a road along +x that never runs out, with traffic both ways and the
/// leapfrogging gate.
void buildHighway(Scene& scene);

} // namespace kickstand
