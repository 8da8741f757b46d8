/*
 * Turns a camera's settings and its object's pose into a matrix, and converts between screen
 * points and the world. The size of the target or screen feeds halfView(), which both the
 * projection and the rays use, so that they agree. Only enabled cameras are in the graphics' list.
 */
#include "platform/render/camera.h"

#include "platform/render/graphics.h"

namespace kickstand {

void Camera::onEnable() {
    world().graphics().cameras().add(*this);
}

void Camera::onDisable() {
    world().graphics().cameras().remove(*this);
}

Vec2 Camera::pixelSize() const {
    return target ? Vec2(target->width, target->height) : world().screenSize();
}

Vec2 Camera::halfView() const {
    const Vec2 size = pixelSize();
    // At 1600 by 900 and 60 degrees this is tan(30°) = 0.577 high and 1.026 wide.
    return Vec2(size.x / size.y, 1) * (orthographic ? orthographicSize : std::tan(radians(fieldOfView / 2)));
}

Mat4 Camera::viewProjection() const {
    const Vec2 half = halfView();
    const float depth = farClip - nearClip;
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    if (orthographic) {
        projection[2][2] = 2 / depth;
        projection[3] = Vec4(lensShift, -(farClip + nearClip) / depth, 1);
    } else {
        // The 1 copies the distance ahead into w. The shift is multiplied by that distance and
        // then divided by it, so it moves near and far things alike.
        projection[2] = Vec4(lensShift, (farClip + nearClip) / depth, 1);
        projection[3][2] = -2 * farClip * nearClip / depth;
    }
    // The view undoes the pose: a point has the position taken off and is then turned back.
    const Quat undo = inverse(object().rotation());
    return projection * transformMatrix(undo * -object().position(), undo);
}

Ray Camera::screenPointToRay(Vec2 point) const {
    // Runs the projection backwards: pixels to -1..1, less the shift, times the half view. With
    // the view above and no shift, x = 1200 gives 0.5 and then 0.513.
    const Vec2 across = (point / pixelSize() * 2.0f - 1.0f - lensShift) * halfView();
    const auto [position, rotation] = object().pose();
    if (orthographic)
        return {position + rotation * Vec3(across, 0), rotation * kForward};
    return {position, rotation * normalized(Vec3(across, 1))};
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const {
    // Behind a perspective camera w is negative and mirrors x and y, so they are a place in the
    // picture only while z is positive.
    const Vec4 clip = viewProjection() * Vec4(point, 1);
    return {(Vec2(clip) / clip.w + 1.0f) / 2.0f * pixelSize(),
            dot(point - object().position(), object().forward())};
}

TexturePtr makeRenderTexture(int width, int height) {
    return std::make_shared<Texture>(Texture{.width = width, .height = height, .mipmapped = false});
}

} // namespace kickstand
