/*
 * Keeps the recipes in plain vectors and finds them by a linear search on one key field. The find
 * functions share a search that throws a Fault on a miss, while hasTemplate only tests.
 */
#include "platform/core/content.h"

#include <fmt/core.h>

#include <algorithm>

namespace kickstand {

namespace {

template <class Recipe, class Key, class Field>
const Recipe& findRecipe(const std::vector<Recipe>& recipes, Key key, Field field, std::string_view kind) {
    const auto match = std::ranges::find(recipes, key, field);
    if (match == recipes.end())
        throw Fault(fmt::format("there is no {} \"{}\"", kind, key));
    // The reference points into the vector, so it holds only until the next add.
    return *match;
}

} // namespace

void Content::addScene(int index, std::string name, std::function<void(Scene&)> build) {
    // Only the index is unique. Scenes may share a name, and a look-up by name then gives the one
    // that stands first.
    std::erase_if(scenes_, [&](const SceneRecipe& scene) { return scene.index == index; });
    scenes_.push_back({index, std::move(name), std::move(build)});
}

void Content::addTemplate(Template recipe) {
    std::erase_if(templates_, [&](const Template& other) { return other.name == recipe.name; });
    templates_.push_back(std::move(recipe));
}

const SceneRecipe& Content::findScene(int index) const {
    return findRecipe(scenes_, index, &SceneRecipe::index, "scene");
}

const SceneRecipe& Content::findScene(std::string_view name) const {
    return findRecipe(scenes_, name, &SceneRecipe::name, "scene");
}

const Template& Content::findTemplate(std::string_view name) const {
    return findRecipe(templates_, name, &Template::name, "template");
}

bool Content::hasTemplate(std::string_view name) const {
    return std::ranges::find(templates_, name, &Template::name) != templates_.end();
}

} // namespace kickstand
