/*
 * Builds the copy of another player's bike and keeps it moving by the figures in its NetworkView.
 * buildRemoteBike() seats a rider, gives the root its colliders and paint, and adds the behaviours
 * that work from then on. RemoteBike turns the bodies, bars and wheels, RemoteEngine makes sound
 * of the speed, and BikeLinkage, which runs in lateUpdate(), settles the axles on the pose they
 * leave. The view's number divided by kViewsPerPlayer tells whose bike it is.
 */
#include "content/wiring/bike/remote_bike.h"

#include "content/models/bike/catalogue.h"
#include "content/models/bike/materials.h"
#include "content/models/rider/bike_rider.h"
#include "content/models/rider/figure.h"
#include "content/sounds/engines.h"
#include "content/wiring/bike/bike_dresser.h"
#include "content/wiring/bike/bike_linkage.h"
#include "online/room/race_bike.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/room_state.h"
#include "platform/rooms/rooms.h"
#include "platform/world.h"
#include "shared/layers.h"

#include <charconv>

namespace kickstand {

namespace {

constexpr float kBodyWidth = 0.7f, kBodyHeight = 1.3f; ///< Metres, rider included.
constexpr float kTriggerMargin = 0.4f;                 ///< Around the body, on every side.
constexpr float kLargestSpin = 120;                    ///< Turns a second.
constexpr float kSpeedFollowed = 0.1f;                 ///< Of the gap to the engine's speed trend, a frame.
constexpr float kSteadySpeed = 0.5f; ///< A drop below the trend that still holds the throttle.
constexpr float kStill = 1;          ///< Slower than this, the engine idles.

/// Each player's rider wears something of their own.
Outfit outfitOf(int player) {
    // Remainders wrap any player number onto the choices there are. The helmet steps by three
    // where the clothes step by one, so that they do not change in lockstep. The number must not
    // be negative, as the index would be too.
    return {.clothes = player % kClothesCount,
            .helmet = (player * 3) % kHelmetCount,
            .visor = player % kVisorCount};
}

/// Three loops of the model's engine on a child of the bike, silent until its owner's figures arrive.
void addEngine(Object bike, const BikeModel& model) {
    const EnginePitch pitch = EnginePitch::of(model.number);
    const EngineClips clips =
        engineClips(bike.world().assets(), engineVoiceNamed(model.voice), std::min(pitch.at(1), pitch.cap));
    const Object engine = bike.addChild("engine");
    // The loops play from the start at zero volume, so RemoteEngine::update() has nothing to start
    // and just blends them as they run.
    const auto loop = [&](std::string_view name, const ClipPtr& clip) -> AudioSource& {
        return engine.addChild(name).add<AudioSource>(AudioSourceSettings{
            .clip = clip, .loop = true, .playOnWake = true, .volume = 0, .falloff = Falloff{}});
    };
    AudioSource& idle = loop("idle", clips.idle);
    AudioSource& low = loop("low", clips.low);
    AudioSource& high = loop("high", clips.high);
    bike.add<RemoteEngine>(idle, low, high, pitch, float(model.speed));
}

/// The paint that the bike's owner has told the room of, as "body,rim,rim,chassis". What cannot be read is
/// left unpainted.
void paintAsItsOwner(Object bike, int player) {
    const RoomState* room = bike.world().rooms().room();
    // Outside a room, or once the owner has left it, no paint is applied.
    const RoomPlayer* owner = room ? room->player(player) : nullptr;
    if (!owner)
        return;
    const std::string told = propertyOf<std::string>(owner->properties, "paint");
    std::vector<int> numbers;
    // The bound includes the end of the string so that an empty last field still counts: "4,"
    // reads as 4 and 0, and an empty string as a single 0. Fields after the fourth are ignored.
    for (std::size_t at = 0; at <= told.size() && numbers.size() < 4;) {
        const std::size_t end = std::min(told.find(',', at), told.size());
        int number = 0;
        const auto [stop, error] = std::from_chars(told.data() + at, told.data() + end, number);
        // The whole field must be a number. "3a", " 3" and a figure too large for an int each
        // become 0, which keeps the later fields in their places.
        numbers.push_back(error == std::errc() && stop == told.data() + end ? number : 0);
        at = end + 1;
    }
    applyPaintNumbers(bike, numbers);
}

} // namespace

std::string_view roomBikeTag(int model) {
    return isPoliceModel(model) ? "police" : "player";
}

// The rotations stored here are the rest that every later turn starts from, so the rig must be at
// rest when this is made.
RemoteBike::RemoteBike(const BikeRig& rig, bool bodyTurns)
    : rig_(rig), bodyTurns_(bodyTurns), steerRest_(rig.steer.localRotation()),
      frontRest_(rig.wheelFront.localRotation()), backRest_(rig.wheelBack.localRotation()) {}

void RemoteBike::update() {
    if (!view_)
        view_ = object().get<NetworkView>();
    const ViewValues& values = view_->values;
    if (bodyTurns_) {
        // A positive turn about x lowers the nose, so the wheelie is negated and the endo is not.
        rig_.mainBody.setLocalEulerAngles({-values[Wheelie], 0, values[Lean]});
        rig_.mainBody2.setLocalEulerAngles({values[Endo], 0, 0});
    }
    // With the rest on the left, the bars turn about their own axis at whatever angle they are
    // raked.
    rig_.steer.setLocalRotation(steerRest_ * euler(0, values[Steer], 0));
    // Limiting the received rate first keeps one wild figure from flinging the wheels. Ten turns a
    // second add 60 degrees in a sixtieth of a second, and the wrap keeps the angle small and so
    // precise.
    spin_ = wrap(spin_ + clamp(values[Spin], -kLargestSpin, kLargestSpin) * 360 * deltaTime(), 360);
    rig_.wheelFront.setLocalRotation(frontRest_ * euler(spin_, 0, 0));
    rig_.wheelBack.setLocalRotation(backRest_ * euler(spin_, 0, 0));
}

RemoteEngine::RemoteEngine(AudioSource& idle, AudioSource& low, AudioSource& high, EnginePitch pitch,
                           float topSpeed)
    : idle_(idle), low_(low), high_(high), pitch_(pitch), topSpeed_(std::max(topSpeed, 1.0f)) {}

void RemoteEngine::update() {
    if (!view_)
        view_ = object().get<NetworkView>();
    if (!idle_ || !low_ || !high_)
        return;
    // Rolling backwards counts as standing still.
    const float speed = std::max(view_->values[Speed], 0.0f);
    const bool moving = speed > kStill;
    // Must be judged before the trend moves. Against a trend of 50, a speed of 49.6 still pulls,
    // while 49.4 is on the overrun and draws the trend to 49.94.
    const bool pulling = moving && speed + kSteadySpeed >= trend_;
    trend_ = lerp(trend_, speed, kSpeedFollowed);
    const float revs = moving ? clamp01(speed / topSpeed_) : 0; // 0 at idle, 1 at the top speed
    blendEngine({*idle_, *low_, *high_}, pitch_.at(revs), pitch_.cap, pulling);
}

void buildRemoteBike(const BikeRig& rig, const BikeModel& model) {
    const Object root = rig.root;
    // The view has to be on the root already, since its number picks both the outfit and the
    // paint.
    const int view = root.get<NetworkView>().number();
    const std::string_view tag = roomBikeTag(model.number);

    // Not "mopo", "Player" or "Tolvan_A": those name the local player's own bike and rider.
    const Object rider = rig.mainBody2.addChild("rider").setPosition(root.transformPoint(rig.seat));
    const Saddle saddle = saddleOf(rig);
    seatFigure(rider, addFigure(rider, outfitOf(view / kViewsPerPlayer)), saddle);

    const float length = rig.wheelbase + 2 * rig.wheelRadius;
    const Vec3 size{kBodyWidth + rig.rearTrack, kBodyHeight, length};
    // Kinematic, so that the pose from the network moves it and a bump does not.
    root.setTag(tag).setLayer(kTrafficLayer).add<Rigidbody>(RigidbodySettings{.kinematic = true});
    root.add<BoxCollider>(BoxColliderSettings{.size = size, .centre = {0, size.y / 2, 0}});
    // The margin is added at both ends of each axis about the same centre, so the trigger reaches
    // from 0.4 metres below the ground to 1.7 above it.
    root.addChild("contact")
        .setLayer(kTrafficLayer)
        .add<BoxCollider>(BoxColliderSettings{
            .size = size + Vec3(2 * kTriggerMargin), .centre = {0, size.y / 2, 0}, .trigger = true});

    paintAsItsOwner(root, view / kViewsPerPlayer);
    root.add<RemoteBike>(rig, !hasSecondPhysics(model.number));
    addEngine(root, model);
    root.add<BikeLinkage>(rig, LinkageSettings{.dialRange = float(dialRange(model))});
    root.add<RaceBike>(model.number);
}

} // namespace kickstand
