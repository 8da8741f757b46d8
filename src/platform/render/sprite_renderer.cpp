/*
 * Turns a sprite's settings into what gets drawn: a box for its extent, and a shared unit quad
 * whose material and matrix are worked out afresh for the eye at hand.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/graphics.h"

namespace kickstand {

namespace {

Mesh makeQuad() {
    Mesh quad{.indices = {0, 1, 2, 0, 2, 3}};
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        quad.vertices.push_back({.position = {uv.x - 0.5f, 0, uv.y - 0.5f}, .uv = uv});
    return quad;
}

} // namespace

SpriteRenderer::SpriteRenderer(const SpriteSettings& settings) : SpriteSettings(settings) {
    castsShadow = false;
}

Bounds SpriteRenderer::bounds() {
    // Half the diagonal on each axis covers both facings at any angle: size 1 by 1 at scale (1, 2,
    // 3) gives length(1, 3) / 2, about 1.58.
    const Vec3 scale = glm::abs(object().scale());
    return {object().position(), Vec3(length(size * Vec2(scale.x, glm::max(scale.y, scale.z))) / 2)};
}

Appearance SpriteRenderer::appearance(const Pose& eye) {
    const bool flat = facing == SpriteFacing::Up;
    *material_ = {.color = color,
                  .texture = texture ? texture : world().graphics().softDisc(),
                  .shading = Shading::Unlit,
                  .blending = blending,
                  .twoSided = true,
                  .decal = flat};

    const Vec3 scale = object().scale();
    // The quad lies flat in xz, so to face the eye it is tilted upright first, and its second side
    // then follows the object's y scale instead of z.
    const Quat rotation = flat ? object().rotation() : eye.rotation * euler(-90, 0, 0);
    const Vec3 stretch(size.x * scale.x, 1, size.y * (flat ? scale.z : scale.y));
    return {world().assets().get("sprite quad", makeQuad),
            transformMatrix(object().position(), rotation, stretch),
            {&material_, 1}};
}

} // namespace kickstand
