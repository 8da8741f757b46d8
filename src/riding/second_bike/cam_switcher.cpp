#include "riding/second_bike/cam_switcher.h"

#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "riding/second_bike/control_hub.h"

namespace kickstand {

namespace {

constexpr float kViewPerThrottle = 20;             ///< Degrees a second at a full throttle axis.
constexpr float kViewReturn = 10;                  ///< Degrees a second.
constexpr float kYawEasing = 3, kHeightEasing = 2; ///< Shares of the way, each second.
constexpr float kRollShare = 10;                   ///< The camera rolls a tenth as far as the target.
constexpr float kLookDownPerHeight = 10;           ///< Degrees for each metre of `height`.

} // namespace

void camSwitcher::start() {
    ctrlHub = find("gameScenario");
    outsideControls = ctrlHub.get<controlHub>();
    keepBackCamera();
    currentCamera = backCamera;
    if (Rigidbody* body = object().tryGet<Rigidbody>())
        body->setConstraints(Freeze::Rotation);
    currentTargetAngle = cameraTarget ? cameraTarget.eulerAngles().z : 0;
    yaw_ = object().eulerAngles().y;
    height_ = object().position().y;
}

void camSwitcher::lateUpdate() {
    keepBackCamera();
    widenView();
    if (!cameraTarget)
        return;
    follow();
    roll();
}

void camSwitcher::keepBackCamera() {
    backCamera->setEnabled(true);
    backCamera->object().setActive(true);
    if (aroundCamera) {
        aroundCamera->setEnabled(false);
        aroundCamera->object().setActive(false);
    }
}

void camSwitcher::widenView() {
    float& view = backCamera->fieldOfView;
    view =
        clamp(view + outsideControls->Vertical * kViewPerThrottle * deltaTime(), kNarrowestView, kWidestView);
    // A fixed step, which may pass the resting view and come back.
    if (view < kRestingView)
        view += kViewReturn * deltaTime();
    else if (view > kRestingView)
        view -= kViewReturn * deltaTime();
}

void camSwitcher::follow() {
    yaw_ = lerpAngle(yaw_, cameraTarget.eulerAngles().y, kYawEasing * deltaTime());
    height_ = lerp(height_, cameraTarget.position().y + height, kHeightEasing * deltaTime());
    Vec3 place = cameraTarget.position() - euler(0, yaw_, 0) * kForward * dist;
    place.y = height_;
    object().setPosition(place);
}

void camSwitcher::roll() {
    const float targetRoll = cameraTarget.eulerAngles().z;
    if (targetRoll > 0 && targetRoll < 180)
        currentTargetAngle = targetRoll / kRollShare;
    else if (targetRoll > 180)
        currentTargetAngle = (360 - targetRoll) / -kRollShare;
    object().setEulerAngles({height * kLookDownPerHeight, yaw_, currentTargetAngle});
}

} // namespace kickstand
