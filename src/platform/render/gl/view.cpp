/*
 * Turns a camera, its environment and the scene's lights into the uniforms for one view. The
 * constructor picks the two brightest directional lights as sun and fill, keeps the nearest point
 * lights, and aims a shadow map when one is wanted. Members depend on earlier ones: the eye and
 * hasSky must be set before the environment and the lights are read.
 */
#include "platform/render/gl/view.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kShadowLead = 0.36f;  ///< Share of the range by which the map's middle lies ahead of the eye.
constexpr float kShadowDepth = 1.5f;  ///< Ranges towards the sun within which things cast shadows.
constexpr float kPointLightSight = 8; ///< Ranges from the eye beyond which a point light is not worth it.

Vec4 screenColor(Color color, float w = 0) {
    return {color.r, color.g, color.b, w};
}

Vec4 asLight(Color color, float strength = 1) {
    return screenColor(color * color) * strength;
}

// Compresses intensity so that strong lights level off: 1 stays 1, 3 becomes 1.5, and the result
// stays below 2.
Vec4 adapted(const Light& light) {
    return asLight(light.color, 2 * light.intensity / (1 + light.intensity));
}

/// Scale and offset that take `from` to 0 and `to` to 1.
Vec2 ramp(float from, float to) {
    // From 50 to 100 this gives 0.02 and -1, so 75 maps to 0.5. It also works downwards, but the
    // two ends must differ.
    return Vec2(1, -from) / (to - from);
}

} // namespace

View::View(Graphics& graphics, const Camera& camera, int shadowMapSize)
    : camera(camera), eye(camera.object().pose()), quality(graphics.quality()),
      hasSky(!camera.orthographic && !camera.background) {
    uniforms.viewProjection = camera.viewProjection();
    uniforms.eye = Vec4(eye.position, 1);
    takeEnvironment(graphics.environment());

    std::vector<Light*> directional, points;
    graphics.lights().forEach([&](Light& light) {
        if (light.intensity > 0)
            (light.kind == LightKind::Point ? points : directional).push_back(&light);
    });
    takePointLights(points);

    // A stable sort keeps equally bright lights in their order, and directional lights after the
    // second are ignored.
    std::ranges::stable_sort(directional, std::greater(), &Light::intensity);
    if (directional.size() > 1) {
        uniforms.toFill = Vec4(-directional[1]->object().forward(), 0);
        uniforms.fillLight = adapted(*directional[1]);
    }
    if (!directional.empty()) {
        const Light& sun = *directional.front();
        uniforms.toSun = Vec4(-sun.object().forward(), 0);
        uniforms.sunLight = adapted(sun);
        if (shadowMapSize > 0 && quality == Quality::Ultra && sun.shadows == Shadows::Soft)
            aimShadowMap(sun, graphics.environment().shadowRange, shadowMapSize);
    }
}

void View::takeEnvironment(const Environment& environment) {
    uniforms.skyLight = asLight(environment.skyAmbient);
    uniforms.groundLight = asLight(environment.groundAmbient);
    uniforms.zenith = screenColor(environment.zenith, environment.ceilingLamps);
    uniforms.horizon = screenColor(environment.horizon, environment.fogDensity);
    uniforms.ground = screenColor(environment.groundAmbient);
    // Without a sky the default fog stays: none at any distance, and full alpha. The cap of 0.99
    // below keeps the ramp from dividing by zero.
    if (hasSky) {
        const float far = camera.farClip;
        uniforms.fog =
            Vec4(ramp(far * clamp(environment.fogStart, 0, 0.99f), far), ramp(far, far * kMeltingDistance));
    }
}

void View::takePointLights(std::vector<Light*>& lights) {
    const auto away = [&](const Light* light) { return distance(light->object().position(), eye.position); };
    // Also drops lights whose range is 0, so the division by its square below never meets zero.
    std::erase_if(lights, [&](const Light* light) { return away(light) >= light->range * kPointLightSight; });
    std::ranges::stable_sort(lights, {}, away);
    pointLightCount_ = std::min(int(lights.size()), kMostPointLights);
    for (int i = 0; i < pointLightCount_; ++i) {
        const Light& light = *lights[i];
        uniforms.pointPositions[i] =
            Vec4(light.object().position() - eye.position, 1 / (light.range * light.range));
        uniforms.pointLights[i] = asLight(light.color, light.intensity);
    }
}

// Uses the distance at which the shader's falloff reaches zero: with a range of 5, w is 0.04, and
// a box 4 away gives 0.64, which counts as lit.
bool View::isPointLit(const Bounds& bounds) const {
    for (int i = 0; i < pointLightCount_; ++i) {
        const Vec4 light = uniforms.pointPositions[i];
        const float away = bounds.distanceTo(eye.position + Vec3(light));
        if (away * away * light.w < 1)
            return true;
    }
    return false;
}

void View::aimShadowMap(const Light& sun, float range, int size) {
    // The map moves by whole texels, or every shadow's edge would crawl as the camera moves.
    const float texel = range / size;
    const Quat toSunSpace = inverse(sun.object().rotation());
    const Vec3 middle = eye.position + eye.rotation * kForward * (range * kShadowLead);
    // Rounding happens in the sun's own axes, where the map's texels line up. With a range of 64
    // and 2048 texels, the steps are 1/32.
    const Vec3 snapped = glm::round(toSunSpace * middle / texel) * texel;

    // Maps half a range to each side, and 1.5 ranges each way along the sunlight, onto -1 to 1.
    // The shadow matrix then halves and shifts that to 0 to 1 for the texture lookup.
    const Vec3 scale = Vec3(2, 2, 1 / kShadowDepth) / range;
    sunProjection = transformMatrix({}, {}, scale) * transformMatrix(-snapped, toSunSpace);
    uniforms.shadowMatrix = transformMatrix(Vec3(0.5f), {}, Vec3(0.5f)) * *sunProjection;
    uniforms.shadow = Vec4(sun.shadowStrength, 1.0f / size, texel, 0);
}

} // namespace kickstand
