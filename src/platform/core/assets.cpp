/*
 * Ages assets by scene number: beginScene marks what the ending scene let go, and dropUnused then
 * frees it.
 */
#include "platform/core/assets.h"

namespace kickstand {

void Assets::beginScene() {
    for (auto& [type, shelf] : shelves_)
        for (auto& [name, kept] : shelf)
            if (kept.lastScene == scene_ && kept.asset.use_count() == 1)
                kept.lastScene = scene_ - 1;
    ++scene_;
}

void Assets::dropUnused() {
    for (auto& [type, shelf] : shelves_)
        std::erase_if(shelf, [&](const auto& kept) {
            // In scene 5, an unheld asset marked 3 goes and one marked 4 stays.
            return kept.second.lastScene < scene_ - 1 && kept.second.asset.use_count() == 1;
        });
}

} // namespace kickstand
