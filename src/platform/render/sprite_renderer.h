#pragma once

#include "platform/render/drawable.h"

namespace kickstand {

enum class SpriteFacing {
    Up,     ///< Lies in its object's xz plane, on top of whatever surface is there.
    Camera, ///< Always turned to the eye.
};

struct SpriteSettings {
    TexturePtr texture; ///< Null is a soft disc.
    Color color;
    Vec2 size{1}; ///< Metres, before the object's scale.
    SpriteFacing facing = SpriteFacing::Up;
    Blending blending = Blending::Alpha;
};

/// An unlit picture in the world: a blob shadow, a marker, a glow.
class SpriteRenderer : public Drawable, public SpriteSettings {
public:
    explicit SpriteRenderer(const SpriteSettings& settings = {});

    Bounds bounds() override;
    Appearance appearance(const Pose& eye) override;

private:
    MaterialPtr material_ = std::make_shared<Material>();
};

} // namespace kickstand
