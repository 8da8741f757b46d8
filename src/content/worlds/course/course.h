#pragma once

namespace kickstand {

class Content;
class Scene;

/// "haasterata0" to "haasterata24": the blocks of each layout, their supports and the finish.
void addCourseTemplates(Content& content);

/// The quarry with the start pad, ready for the bike to lay out the level's course.
void buildCourseScene(Scene& scene);

} // namespace kickstand
