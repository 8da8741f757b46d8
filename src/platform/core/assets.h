#pragma once

#include "platform/core/string_map.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace kickstand {

/// Meshes, textures, materials, clips and tables, each made on first use. One lasts through the scene that
/// asks for it, for as long as anything holds it, and through the scene after if its own scene still held it
/// at its end: what was shown stays ready for the way back, and what was let go, such as the bikes of a shop
/// that has closed, is freed as the next scene is built unless that scene asks for it too.
class Assets {
public:
    /// The asset of that name and type; `make` returns it by value if it does not exist yet.
    template <class Make, class T = std::invoke_result_t<Make>>
    std::shared_ptr<T> get(std::string_view name, Make&& make) {
        Shelf& shelf = shelves_[typeid(T).name()];
        auto kept = shelf.find(name);
        if (kept == shelf.end())
            kept = shelf.emplace(name, Entry{std::shared_ptr<T>(new T(make()))}).first;
        kept->second.lastScene = scene_;
        return std::static_pointer_cast<T>(kept->second.asset);
    }

    /// While the old scene is still there, so that what it holds can be told apart from what it let go.
    void beginScene();

    /// For when the new scene is built, and has asked for what it needs.
    void dropUnused();

private:
    struct Entry {
        std::shared_ptr<void> asset;
        int lastScene = 0;
    };
    using Shelf = StringMap<Entry>;

    std::unordered_map<std::string_view, Shelf> shelves_;
    int scene_ = 0;
};

} // namespace kickstand
