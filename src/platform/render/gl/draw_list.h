#pragma once

#include "platform/render/drawable.h"
#include "platform/render/gl/view.h"

namespace kickstand {

/// One section of one mesh, ready to draw.
struct DrawItem {
    MeshPtr mesh;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Mat4 matrix{1};
    const Material* material = nullptr;
    unsigned features = 0; ///< `ShaderFeature` bits.
    float order = 0;       ///< Lowest first.
};

/// What a view sees, in the order to draw it.
struct DrawList {
    void gather(Graphics& graphics, const View& view);
    void clear();

    std::vector<DrawItem> shadowCasters;
    std::vector<DrawItem> opaque;  ///< Nearest first, so that hidden pixels are never shaded.
    std::vector<DrawItem> blended; ///< Furthest first.
};

} // namespace kickstand
