#pragma once

#include "platform/render/texture.h"

#include <string>

namespace kickstand {

enum class Shading {
    ByQuality, ///< Whichever of the next two the graphics level asks for.
    VertexLit,
    Standard, ///< Per-pixel light and gloss.
    Unlit,
};

enum class Blending { Opaque, Alpha, Additive };

/// How a surface looks. Objects that share a material change together.
struct Material {
    std::string name;
    Color color;
    TexturePtr texture;
    Vec2 textureScale{1};
    Vec2 textureOffset;
    float gloss = 0; ///< 0 is matt rubber, 1 a mirror finish.
    float metal = 0; ///< 0 is paint over the colour; 1 tints the reflection with it, as chrome.
    Color emission = colors::black; ///< Light of its own, added after shading.
    Shading shading = Shading::ByQuality;
    Blending blending = Blending::Opaque;
    bool twoSided = false;
    bool fogged = true;
    bool decal = false; ///< Lies on another surface and wins the depth test against it.
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace kickstand
