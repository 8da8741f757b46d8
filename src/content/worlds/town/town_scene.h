#pragma once

namespace kickstand {

class Scene;

/// The main ride scene.
void buildTownScene(Scene& scene);

} // namespace kickstand
