#pragma once

#include "platform/core/template.h"

namespace kickstand {

class Scene;

struct SceneRecipe {
    int index = 0;
    std::string name;
    std::function<void(Scene&)> build;
};

/// The scenes that a world can load, and the templates that behaviours can copy by name.
class Content {
public:
    /// Replaces an earlier scene of the same index.
    void addScene(int index, std::string name, std::function<void(Scene&)> build);
    /// Replaces an earlier template of the same name.
    void addTemplate(Template recipe);

    const SceneRecipe& findScene(int index) const;
    const SceneRecipe& findScene(std::string_view name) const;
    const Template& findTemplate(std::string_view name) const;
    bool hasTemplate(std::string_view name) const;

    std::span<const SceneRecipe> scenes() const { return scenes_; }

private:
    std::vector<SceneRecipe> scenes_;
    std::vector<Template> templates_;
};

} // namespace kickstand
