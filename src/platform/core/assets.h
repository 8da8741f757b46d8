#pragma once

#include "platform/core/string_map.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace kickstand {

/// Meshes, textures, materials, clips and tables: each made on first use and kept for the life of the world.
class Assets {
public:
    /// The asset of that name and type; `make` returns it by value if it does not exist yet.
    template <class Make, class T = std::invoke_result_t<Make>>
    std::shared_ptr<T> get(std::string_view name, Make&& make) {
        StringMap<std::shared_ptr<void>>& shelf = shelves_[typeid(T).name()];
        auto kept = shelf.find(name);
        if (kept == shelf.end())
            kept = shelf.emplace(name, std::shared_ptr<T>(new T(make()))).first;
        return std::static_pointer_cast<T>(kept->second);
    }

private:
    std::unordered_map<std::string_view, StringMap<std::shared_ptr<void>>> shelves_;
};

} // namespace kickstand
