#include "content/wiring/bike/tail_light.h"

#include "content/models/bike/bike_model.h"
#include "platform/core/scene.h"
#include "platform/physics/physics.h"
#include "platform/physics2d/body2d.h"
#include "platform/world.h"
#include "riding/bike_lights.h"
#include "shared/layers.h"

namespace kickstand {

namespace {

/// The lamp's box, across the bike and up.
constexpr Vec2 kLampSize{0.1f, 0.06f};

/// Metres above the lamp from which the ground below it is looked for: more than a lamp ever sinks into the
/// road before it breaks, and too little to find a roof.
constexpr float kLookFrom = 0.5f;
constexpr float kLookDepth = 3;

constexpr Vec2 kGroundSize{2, 1};

/// The road, and whatever else stands still: neither bikes, people, cars, nor the floor below the world.
constexpr LayerMask kRoadLayers =
    kAllLayers & ~(layerBit(kBikeLayer) | layerBit(kPeopleLayer) | layerBit(kTrafficLayer) |
                   layerBit(kMapLayer) | layerBit(kSinkLayer));

/// The flat physics never meets the scenery, so the tail light's ground is a flat box of its own, whose top
/// is kept on the road right below the lamp. Once the lamp has fallen it stays where it is, for the lamp to
/// lie on, and it goes with the lamp.
class TailLightGround : public Behaviour {
public:
    explicit TailLightGround(Object lamp) : lamp_(lamp) {}

    void start() override { follow(); }

    void fixedUpdate() override {
        if (!lamp_)
            object().destroy();
        else if (!lamp_.get<taillight>().laskee)
            follow();
    }

private:
    void follow() {
        const Vec3 lamp = lamp_.position();
        const std::optional<RayHit> road =
            world().physics().raycast({lamp + kUp * kLookFrom, -kUp}, kLookFrom + kLookDepth, kRoadLayers);
        // Over a drop there is nothing to touch.
        const float top = road ? road->point.y : lamp.y - kLookDepth;
        object().setPose({{lamp.x, top, lamp.z}, Quat()});
    }

    Object lamp_;
};

} // namespace

void fitTailLight(const BikeRig& rig) {
    const Object lamp = rig.tailLight;
    if (!lamp)
        return;
    lamp.add<Body2D>(Body2DSettings{.kinematic = true});
    lamp.add<BoxCollider2D>(BoxCollider2DSettings{.size = kLampSize, .trigger = true});
    lamp.add<taillight>();

    const Object ground = rig.root.world().scene().create("tail light's ground").setTag("maa");
    ground.add<BoxCollider2D>(BoxCollider2DSettings{.size = kGroundSize, .centre = {0, -kGroundSize.y / 2}});
    ground.add<TailLightGround>(lamp);
}

} // namespace kickstand
