#pragma once

namespace kickstand {

class Scene;

/// The daily event of the main ride scene: one of four layouts through the town, each with a goal to reach
/// against the clock.
void buildDailyEvent(Scene& scene);

} // namespace kickstand
