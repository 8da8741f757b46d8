/*
 * Builds one outfitted figure in two situations. Seated, it sits under a root that carries a
 * `Pillion`, which follows the speed of the bike it finds until that bike crashes, then cuts the
 * figure loose as a ragdoll with part of that speed. Standing, it gets neither ragdoll nor
 * behaviour, just a pose with one arm raised and a draw distance. Both end by renaming the parts,
 * so that searches by name don't reach them.
 */
#include "content/models/people/passenger.h"

#include "content/models/rider/figure.h"
#include "content/models/rider/ragdoll.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "riding/bike_control.h"

namespace kickstand {
namespace {

constexpr Outfit kOutfit{.clothes = 3, .helmet = 4, .visor = 1};
constexpr float kHipsHeight = 0.99f;
constexpr float kSeenWithin = 60;

/// The taxi leans whatever it seats 25 degrees back, and this is upright again.
constexpr Vec3 kSittingUp{25, 0, 0};

/// Hands at the rider's waist, and feet tucked in behind his.
constexpr Saddle kPillion{.grip = {0.19f, 0.24f, 0.36f}, .peg = {0.25f, -0.4f, 0.1f}, .standsAlone = true};

class Pillion : public Behaviour {
public:
    void start() override { bike_ = find("mopo").tryGet<BikeControl>(); }

    void fixedUpdate() override {
        if (!bike_)
            return;
        // The velocity is sampled in steps without a crash, so `fall` gets the value from the last
        // step before it.
        if (bike_->crash)
            fall();
        else
            velocity_ = bike_->object().get<Rigidbody>().velocity();
    }

private:
    void fall() {
        constexpr float kKeptSpeed = 0.6f, kVault = 3;
        // Child 0 is the figure that `buildPassenger` hangs below the root. Its animator is
        // switched off so that it doesn't compete with the rigid bodies for the bones.
        object().setParent({}).child(0).get<Animator>().setEnabled(false);
        for (Collider* collider : object().getAllBelow<Collider>())
            collider->setEnabled(true);
        for (Rigidbody* body : object().getAllBelow<Rigidbody>()) {
            body->setKinematic(false);
            // A bike last seen at 10 along the road sends each body off at 6 along it and 3
            // upwards.
            body->setVelocity(velocity_ * kKeptSpeed + kUp * kVault);
        }
        // With the behaviour gone, later steps can't start the fall again and reset the
        // velocities.
        remove();
    }

    Ref<BikeControl> bike_;
    Vec3 velocity_; ///< The bike's, before whatever stopped it.
};

/// The camera and the wardrobe find the rider's parts by name, and must not come upon these.
void disguise(Object figure) {
    // The figure itself keeps its name, and only what hangs below it is renamed.
    for (Object part : figure.subtree())
        if (part != figure)
            part.setName("passenger's " + part.name());
}

void buildPassenger(Object root) {
    const Object figure = root.addChild("passenger").setLocalEulerAngles(kSittingUp);
    const Skeleton skeleton = addFigure(figure, kOutfit);
    seatFigure(figure, skeleton, kPillion);
    addRagdoll(skeleton);
    disguise(figure);
    root.add<Pillion>();
}

} // namespace

Template passengerTemplate() {
    return {"kyytilainen", buildPassenger};
}

void addWaitingPassenger(Object parent, const Pose& feet) {
    // The figure's origin goes 0.99 above the given feet, straight up whatever their rotation.
    const Object figure =
        parent.addChild("waiting passenger").setLocalPose({feet.position + kUp * kHipsHeight, feet.rotation});
    const Skeleton skeleton = addFigure(figure, kOutfit);
    skeleton[Bone::RightArm].setLocalEulerAngles({0, 0, 125});
    skeleton[Bone::RightForeArm].setLocalEulerAngles({0, 0, 40});
    skeleton[Bone::LeftArm].setLocalEulerAngles({0, 0, -8});
    for (MeshRenderer* part : figure.getAllBelow<MeshRenderer>())
        part->drawDistance = kSeenWithin;
    disguise(figure);
}

} // namespace kickstand
