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

constexpr float kNearTheRoad = 0.3f; ///< Metres.
constexpr float kLevel = 0.906f;     ///< The cosine of 25 degrees of pitch or lean.
constexpr int kStepsBeforeRest = 25;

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
        if (mayMeetTheRoad(lamp)) {
            const std::optional<RayHit> road = world().physics().raycast({lamp + kUp * kLookFrom, -kUp},
                                                                         kLookFrom + kLookDepth, kRoadLayers);
            // Over a drop there is nothing to touch.
            top_ = road ? road->point.y : lamp.y - kLookDepth;
            stepsClear_ = 0;
        } else {
            ++stepsClear_;
        }
        object().setPose({{lamp.x, *top_, lamp.z}, Quat()});
        wake(stepsClear_ < kStepsBeforeRest);
    }

    /// Whether the lamp can touch the road: while the bike is tipped up, down or over, or when the lamp has
    /// come down to the road as last found. Upright and level, it rides well above its wheels' road.
    bool mayMeetTheRoad(Vec3 lamp) const {
        const bool isLevel = glm::dot(lamp_.rotation() * kUp, kUp) > kLevel;
        return !top_ || !isLevel || lamp.y - *top_ < kNearTheRoad;
    }

    /// A ray and a flat world every step would cost a tenth of the ride's speed, so both rest while the lamp
    /// rides clear of the road. The flat world is built again when they wake.
    void wake(bool awake) {
        if (awake == awake_)
            return;
        awake_ = awake;
        lamp_.get<Body2D>().setEnabled(awake);
        lamp_.get<BoxCollider2D>().setEnabled(awake);
        object().get<BoxCollider2D>().setEnabled(awake);
    }

    Object lamp_;
    std::optional<float> top_; ///< Of the road, as last found.
    int stepsClear_ = 0;       ///< Since the lamp could last have touched the road.
    bool awake_ = true;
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
