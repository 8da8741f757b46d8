/*
 * Decides what a view draws, with which shader features and in which order. gather() culls each
 * drawable by distance, frustum, shadow area and layer, asks the rest for their appearance, and
 * splits that into one item per mesh section. Items go to the shadow, opaque and blended lists,
 * the last two sorted at the end. gather() only appends, so clear() has to come between views.
 */
#include "platform/render/gl/draw_list.h"

#include "platform/render/camera.h"
#include "platform/render/gl/shaders.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kGroundOrder = 1e4f; ///< Beyond any distance.
constexpr float kDecalOrder = 2e4f;
constexpr float kLeastGloss = 0.05f;

/// Wide and flat: it lies behind everything else, and has nothing under it to shadow.
bool isGround(const Bounds& bounds) {
    // Extents are halves, so this means less than 0.3 thick and more than 10 along both sides.
    return bounds.extent.y < 0.15f && std::min(bounds.extent.x, bounds.extent.z) > 5;
}

float orderOf(const Material& material, const Bounds& bounds, Vec3 eye) {
    const float away = distance(bounds.centre, eye);
    // Blended items are drawn furthest first, hence the minus; blended decals precede them all at
    // -20000.
    if (material.blending != Blending::Opaque)
        return material.decal ? -kDecalOrder : -away;
    if (material.decal)
        return kDecalOrder;
    // Higher ground comes first: a floor at height 2 gets 9998 and one at 0 gets 10000. Opaque
    // decals follow both.
    return isGround(bounds) ? kGroundOrder - bounds.centre.y : away;
}

unsigned featuresOf(const Material& material, Quality quality, bool pointLit, bool shadowed) {
    unsigned features = kInWorld | (material.texture ? kTextured : 0u);
    if (material.shading == Shading::Unlit)
        return features;
    const bool glossy = material.gloss > kLeastGloss || material.metal > 0;
    features |= kLit | (glossy ? kGlossy : 0u) | (pointLit ? kPointLit : 0u) | (shadowed ? kShadowed : 0u);

    // A matt surface under distant lights looks the same either way, so it takes the cheap one.
    const bool wantsPixels = material.shading == Shading::Standard ||
                             (material.shading == Shading::ByQuality && quality != Quality::Low);
    return features | (wantsPixels && (glossy || pointLit) ? kPerPixel : 0u);
}

template <class Visitor>
void forEachSection(const Appearance& appearance, Visitor&& visit) {
    if (!appearance.mesh || appearance.materials.empty())
        return;
    const Mesh& mesh = *appearance.mesh;
    std::uint32_t first = 0;
    // The starts leave out the first section, so there is one more section than starts. With 90
    // indices and starts 30 and 60, the ranges are 0-30, 30-60 and 60-90; given two materials, the
    // last two share the second.
    for (std::size_t section = 0; section <= mesh.sectionStarts.size(); ++section) {
        const bool last = section == mesh.sectionStarts.size();
        const auto end = last ? std::uint32_t(mesh.indices.size()) : mesh.sectionStarts[section];
        const MaterialPtr& material =
            appearance.materials[std::min(section, appearance.materials.size() - 1)];
        // The item keeps a bare pointer to the material, which must therefore outlive the list's
        // use.
        if (material && end > first)
            visit(DrawItem{appearance.mesh, first, end - first, appearance.matrix, material.get()});
        first = end;
    }
}

} // namespace

void DrawList::gather(Graphics& graphics, const View& view) {
    const Frustum sight(view.uniforms.viewProjection);
    // The identity is only a filler: without a sun projection, nearShadows is false before
    // sunSight is asked.
    const Frustum sunSight(view.sunProjection.value_or(Mat4(1)));

    graphics.drawables().forEach([&](Drawable& drawable) {
        const Bounds bounds = drawable.bounds();
        const float away = bounds.distanceTo(view.eye.position);
        // The lower limit is included and the upper is not, so at exactly 40 a pair that swaps at
        // 40 shows one model, the plain one.
        if (away >= drawable.drawDistance || away < drawable.hiddenWithin ||
            (view.hasSky && away > view.camera.farClip))
            return;
        const bool seen = !drawable.onlyShadow && sight.touches(bounds);
        const bool nearShadows = view.sunProjection && sunSight.touches(bounds);
        // Something out of sight can still cast a shadow into view, so this does not depend on
        // `seen`.
        const bool casts = nearShadows && drawable.castsShadow && !isGround(bounds);
        if (!(seen || casts) || !(view.camera.layerMask >> drawable.object().layer() & 1))
            return;

        const bool pointLit = view.isPointLit(bounds);
        forEachSection(drawable.appearance(view.eye), [&](DrawItem item) {
            const Material& material = *item.material;
            const bool solid = material.blending == Blending::Opaque;
            // Copied, because the same item may be moved into another list below. Casters keep
            // order 0 and stay unsorted.
            if (casts && solid && !material.decal)
                shadowCasters.push_back(item);
            if (seen && (solid || material.color.a > 0)) {
                item.features = featuresOf(material, view.quality, pointLit, nearShadows);
                item.order = orderOf(material, bounds, view.eye.position);
                (solid ? opaque : blended).push_back(std::move(item));
            }
        });
    });

    // Sections of one drawable are measured from the same centre and often tie; a stable sort
    // keeps them in mesh order.
    std::ranges::stable_sort(opaque, {}, &DrawItem::order);
    std::ranges::stable_sort(blended, {}, &DrawItem::order);
}

void DrawList::clear() {
    shadowCasters.clear();
    opaque.clear();
    blended.clear();
}

} // namespace kickstand
