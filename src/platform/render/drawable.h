#pragma once

#include "platform/core/component.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

#include <limits>

namespace kickstand {

/// What a drawable looks like at this moment.
struct Appearance {
    MeshPtr mesh; ///< Null for nothing.
    Mat4 matrix{1};
    std::span<const MaterialPtr> materials; ///< One for each section; the last serves any further ones.
};

/// Something that cameras see. `setEnabled(false)` hides it.
class Drawable : public Component {
public:
    bool castsShadow = true; ///< Only opaque materials ever do.
    bool onlyShadow = false; ///< Cameras see its shadow and nothing else.

    /// Metres from the camera to the nearest point of the bounds. A detailed model and a plain one take turns
    /// when the `drawDistance` of the first is the `hiddenWithin` of the second.
    float drawDistance = std::numeric_limits<float>::infinity();
    float hiddenWithin = 0;

    /// World space.
    virtual Bounds bounds() = 0;

    /// Asked only of what is about to be drawn, so this is where costly work belongs.
    virtual Appearance appearance(const Pose& eye) = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace kickstand
