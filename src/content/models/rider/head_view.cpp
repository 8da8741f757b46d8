/*
 * Switches the player's figure between a whole body and one seen from inside the head, and places
 * the eye for the latter. The helmet's active state is the signal: update reads it and sets the
 * trunk, the limbs and, through placeEye, two distances of the camera. The figure must be built
 * before start runs, since the renderers are found by path.
 */
#include "content/models/rider/head_view.h"

#include "platform/render/mesh_renderer.h"
#include "riding/camera/bike_camera.h"

namespace kickstand {

namespace {

constexpr float kFurthestBehindGrips = 0.46f;
constexpr float kFurthestBehindShoulders = 0.14f; // or the elbows come into the picture
constexpr float kRiseOverGrips = 0.78f;           // for each metre behind them
constexpr float kLeastRise = 0.3f;

// How the camera sits outside a wheelie: its pitch, and what it adds to its two distances.
constexpr float kCameraPitch = 25;
constexpr float kCameraRise = -0.08f;
constexpr float kCameraBacking = 0.054f;

class HeadView : public Behaviour {
public:
    HeadView(const Skeleton& skeleton, Vec3 grip)
        : head_(skeleton[Bone::Head]), shoulder_(skeleton[Bone::Spine2]), grip_(grip) {}

    void start() override {
        camera_ = tryFind<BikeCamera>("Main Camera");
        body_ = object().child("Tolvan/Tolvan_body").get<MeshRenderer>();
        limbs_ = object().child("Tolvan/limbs").get<MeshRenderer>();
    }

    void update() override {
        const Object helmet = head_.child(0);
        // Done before `inside` is read, so that the trunk comes back in the same update.
        if (!object().parent() && !helmet.activeSelf())
            helmet.setActive(true);

        const bool inside = !helmet.activeSelf();
        body_->onlyShadow = inside;
        limbs_->setEnabled(inside);
        if (inside && camera_)
            placeEye();
    }

private:
    void placeEye() {
        const Vec3 shoulders = object().inverseTransformPoint(shoulder_.transformPoint({0, 0.1f, 0}));
        // With the grips at z 0.5 and the shoulders at 0.3, `behind` is 0.34; 0.34 * 0.78 is under
        // the least rise, so the eye sits 0.3 above the grips at z 0.16.
        const float behind = glm::min(kFurthestBehindGrips, grip_.z - shoulders.z + kFurthestBehindShoulders);
        const Vec3 eye{0, grip_.y + glm::max(behind * kRiseOverGrips, kLeastRise), grip_.z - behind};
        const Vec3 fromHead = eye - object().inverseTransformPoint(head_.position());

        // The camera backs off along a line pitched by 25 degrees, so 0.2 level metres need 0.221
        // along it. That alone lifts the eye 0.093, and height2 makes up the rest.
        const float backing = -fromHead.z / std::cos(radians(kCameraPitch));
        camera_->distance2 = backing - kCameraBacking;
        camera_->height2 = fromHead.y - backing * std::sin(radians(kCameraPitch)) - kCameraRise;
    }

    Object head_, shoulder_;
    Vec3 grip_;
    Ref<BikeCamera> camera_;
    Ref<MeshRenderer> body_, limbs_;
};

} // namespace

void addHeadView(Object root, const Skeleton& skeleton, const Saddle& saddle) {
    root.add<HeadView>(skeleton, saddle.grip);
}

} // namespace kickstand
