#pragma once

#include "platform/core/color.h"

#include <memory>
#include <vector>

namespace kickstand {

/// A picture. Rows run from the bottom up, so uv (0, 0) is its lower left corner.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels; ///< Empty for a texture that a camera draws into.
    bool repeats = false;        ///< Tiles outside uv 0..1 instead of stretching its edge.
    bool mipmapped = true;

    /// For a picture that never changes: once the renderer has its own copy, which it keeps for as long as
    /// the texture lasts, it frees `pixels`. With a software rasteriser that copy is in this process too.
    bool freedOnUpload = false;

    /// Raise this after changing a texture that is already in use.
    unsigned version = 0;

    Color32& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Color32 at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace kickstand
