#pragma once

#include "platform/render/bounds.h"
#include "platform/render/gl/uniforms.h"
#include "platform/render/graphics.h"

namespace kickstand {

/// The share of the far clip distance at which things begin to melt into the sky.
inline constexpr float kMeltingDistance = 0.86f;

/// One camera's look at the scene: its lights, its fog and the area of its shadow map.
struct View {
    /// A `shadowMapSize` of 0 allows no shadows.
    View(Graphics& graphics, const Camera& camera, int shadowMapSize);

    bool isPointLit(const Bounds& bounds) const;

    const Camera& camera;
    Pose eye;
    Quality quality;
    bool hasSky;
    ViewUniforms uniforms;
    std::optional<Mat4> sunProjection; ///< From world space to the shadow map's clip space, if there is one.

private:
    void takeEnvironment(const Environment& environment);
    void takePointLights(std::vector<Light*>& lights);
    void aimShadowMap(const Light& sun, float range, int size);

    int pointLightCount_ = 0;
};

} // namespace kickstand
