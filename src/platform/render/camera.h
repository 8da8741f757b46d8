#pragma once

#include "platform/core/component.h"
#include "platform/render/texture.h"

#include <optional>

namespace kickstand {

struct CameraSettings {
    float fieldOfView = 60; ///< Degrees, top to bottom.
    float nearClip = 0.1f;  ///< Metres.
    float farClip = 150;

    bool orthographic = false;  ///< Such a camera sees neither sky nor fog.
    float orthographicSize = 5; ///< Half the height of the view, in metres.

    /// Slides the picture without turning the camera; (1, 0) puts its middle on the right edge.
    Vec2 lensShift;

    std::uint32_t layerMask = ~0u;   ///< A bit for each layer that it sees.
    std::optional<Color> background; ///< In place of the sky and the fog.
    TexturePtr target;               ///< From `makeRenderTexture`; null for the screen.
};

/// Looks along its object's z axis.
class Camera : public Component, public CameraSettings {
public:
    explicit Camera(const CameraSettings& settings = {}) : CameraSettings(settings) {}

    /// From world space to clip space.
    Mat4 viewProjection() const;

    /// Screen points are pixels from the lower left corner.
    Ray screenPointToRay(Vec2 point) const;

    /// Its z is the distance in front of the camera, negative behind it.
    Vec3 worldToScreenPoint(Vec3 point) const;

private:
    void onEnable() override;
    void onDisable() override;

    Vec2 pixelSize() const;

    /// Half the width and height of the view: in metres when orthographic, else one metre ahead.
    Vec2 halfView() const;
};

/// A texture for a camera to draw into, every frame for as long as the camera is live.
TexturePtr makeRenderTexture(int width, int height);

} // namespace kickstand
