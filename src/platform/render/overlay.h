#pragma once

#include "platform/render/texture.h"

namespace kickstand {

/// Flat triangles that are blended over the picture in order: the screen interface, ready to draw.
struct Overlay {
    struct Corner {
        Vec2 position; ///< Pixels from the lower left corner of the screen.
        Vec2 uv;
        Color32 color; ///< Multiplies the texture.
    };

    /// A run of `indices` that shares a texture and a clip rectangle.
    struct Batch {
        TexturePtr texture; ///< Null is plain white.
        Rect clip;          ///< Pixels.
        std::uint32_t indexCount = 0;
    };

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace kickstand
