/*
 * Keeps people walking on the beats that lie near the camera. A `Crowd` musters repeatedly, adding
 * a walker to an empty beat that has come close and destroying the one on a beat left behind. Each
 * `Pedestrian` steers itself from its own `place_` and `heading_`, and carries a body and collider
 * only when the camera is closer still. A hit from the bike's layer starts a sequence that hands
 * him to the physics, lets him lie, raises him and gives control back to `walk`.
 */
#include "content/models/people/pedestrians.h"

#include "content/models/people/person.h"
#include "platform/animation/animator.h"
#include "platform/core/behaviour.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/world.h"
#include "shared/layers.h"

namespace kickstand {

namespace {

// Metres from the camera.
constexpr float kAppearWithin = 100;
// The gap between the two distances stops a walker at the edge from coming and going: at 107
// metres an existing one stays, but a missing one isn't made.
constexpr float kVanishBeyond = 115;
constexpr float kSolidWithin = 16;

constexpr float kMass = 60;
constexpr float kTurnSpeed = 240; // degrees a second
constexpr float kLyingTime = 6;
constexpr float kRisingTime = 0.7f;

/// Wide enough to be easy to hit, and clear of the ground and the kerbs.
constexpr CapsuleColliderSettings kTarget{.radius = 0.35f, .height = 1.5f, .centre = {0, 1, 0}};

/// A fallen body is a ball at each shoulder and each foot, so that it settles on its back or its face.
constexpr float kBallRadius = 0.15f;
constexpr Vec3 kBalls[] = {{-0.3f, 1.5f, 0}, {0.3f, 1.5f, 0}, {-0.25f, 0.18f, 0}, {0.25f, 0.18f, 0}};

// Empty when there is no main camera. Pedestrians then go without a body, and the crowd is left as
// it stands.
std::optional<Vec3> eyeOf(World& world) {
    const Camera* camera = world.graphics().mainCamera();
    return camera ? std::optional(camera->object().position()) : std::nullopt;
}

class Pedestrian : public Behaviour {
public:
    Pedestrian(const Beat& beat, Animator& animator, float pace)
        : beat_(beat), animator_(animator), pace_(pace) {}

    // Heading and place are read from the object once, so whoever creates a pedestrian has to pose
    // him before this runs. From then on `walk` writes the pose from these two fields.
    void start() override {
        heading_ = object().eulerAngles().y;
        place_ = object().position();
        animator_->speed = pace_;
    }

    void update() override {
        // While he is down, `beBowled` owns the pose, the body and the animator, and walking would
        // pull him back to his feet.
        if (bowled_)
            return;
        walk();
        const std::optional<Vec3> eye = eyeOf(world());
        // After a fall `onBeat_` stays false until he reaches an end of his beat, so on the way
        // there he has neither collider nor tag and can't be hit again.
        const bool solid = onBeat_ && eye && distance(*eye, place_) < kSolidWithin;
        // Components change only when the answer differs from what he already has, not in each
        // frame.
        if (solid == bool(body_))
            return;
        dropBody();
        if (solid) {
            // A kinematic body would stop a bike like a post.
            body_ = object().add<Rigidbody>(RigidbodySettings{
                .mass = kMass, .useGravity = false, .ignoredLayers = layerBit(kPeopleLayer)});
            object().add<CapsuleCollider>(kTarget);
            object().setTag("Humans");
        }
    }

    void onCollisionEnter(const Collision& collision) override {
        // The flag keeps further contacts from starting a second sequence on top of the first.
        if (!bowled_ && collision.other.layer() == kBikeLayer)
            run(beBowled(collision.relativeVelocity));
    }

private:
    void walk() {
        const Vec3 ahead = beat_.to - place_;
        // The angle is measured from +z towards +x, and `deltaAngle` takes the shorter way round,
        // so 350 to 10 degrees is a turn of 20.
        const float turn = deltaAngle(heading_, degrees(std::atan2(ahead.x, ahead.z)));
        heading_ += moveTowards(0, turn, kTurnSpeed * deltaTime());
        // The step shrinks with the turn still to make: facing the goal he walks at full pace, 45
        // degrees off at half, and 90 off he turns on the spot.
        place_ = moveTowards(place_, beat_.to,
                             kWalkingSpeed * pace_ * deltaTime() * inverseLerp(90, 0, std::abs(turn)));
        object().setPose({place_, angleAxis(heading_, kUp)});
        // The pose is set by hand, so motion that the physics has given the body must not build up
        // against it.
        if (body_)
            body_->stop();
        // Exact comparison works because `moveTowards` returns the target itself once it is within
        // a step.
        if (place_ == beat_.to) {
            std::swap(beat_.from, beat_.to);
            onBeat_ = true;
        }
    }

    Sequence beBowled(Vec3 blow) {
        bowled_ = true;
        onBeat_ = false;
        animator_->setBool("bowled", true);
        animator_->speed = 0;
        co_await nextFrame(); // the bike hears of the contact while the tag is still there
        fly(blow);
        co_await wait(kLyingTime);

        // The body goes before the pose is animated, or gravity and contacts would fight the rise.
        dropBody();
        animator_->setBool("bowled", false);
        const Pose lying = object().pose();
        heading_ = object().eulerAngles().y;
        // The balls are centred at z = 0 with a radius of 0.15, so a body lying flat has its
        // origin about that far above the ground. Taking it off gives the spot for his feet.
        place_ = lying.position - kUp * kBallRadius;
        // The loop ends just short of a full share; `walk` completes it, as it starts from the
        // same `place_` and `heading_`.
        for (float risen = 0; risen < kRisingTime; risen += deltaTime()) {
            const float share = smoothStep(0, kRisingTime, risen);
            object().setPose({lerp(lying.position, place_, share),
                              slerp(lying.rotation, angleAxis(heading_, kUp), share)});
            co_await nextFrame();
        }
        animator_->speed = pace_;
        bowled_ = false;
    }

    /// Off his feet, up and to one side, as a skittle goes.
    void fly(Vec3 blow) {
        // The cap bounds the flight. A blow of 20 or more gives 20 along, up to 4 to either side
        // and 1.5 + 5 = 6.5 upwards, while a blow of 8 gives 3.5 upwards.
        const float force = glm::min(length(blow), 20.0f);
        const Vec3 along = normalized(blow);
        const Vec3 across = cross(kUp, along);
        dropBody();
        object().setTag(kUntagged);
        // Unlike the walking body, this one falls under gravity and ignores the bike's layer, so
        // the bike doesn't keep hitting him as he lies there.
        body_ = object().add<Rigidbody>(
            RigidbodySettings{.mass = kMass,
                              .drag = 0.4f,
                              .angularDrag = 0.8f,
                              .ignoredLayers = layerBit(kPeopleLayer) | layerBit(kBikeLayer)});
        for (const Vec3& centre : kBalls)
            object().add<SphereCollider>(
                SphereColliderSettings{.radius = kBallRadius, .centre = centre, .friction = 1.4f});
        body_->setVelocity(along * force + across * (force * random().real(-0.2f, 0.2f)) +
                           kUp * (1.5f + force / 4));
        body_->setAngularVelocity(across * -(3 + force / 3) + kUp * random().real(-3, 3));
    }

    void dropBody() {
        for (Collider* collider : object().getAllBelow<Collider>())
            collider->remove();
        if (body_)
            body_->remove();
    }

    Beat beat_; ///< He is heading for its `to`.
    Ref<Animator> animator_;
    float pace_;
    Ref<Rigidbody> body_;
    Vec3 place_;
    float heading_ = 0;
    bool bowled_ = false;
    bool onBeat_ = true;
};

/// Brings pedestrians into being near the camera, and ends those that it has left behind.
class Crowd : public Behaviour {
public:
    // `beats_` is declared before `walkers_` and so is filled first. The size has to come from the
    // member, since the parameter has been moved from by then.
    explicit Crowd(std::vector<Beat> beats) : beats_(std::move(beats)), walkers_(beats_.size()) {}

    void start() override {
        repeat(0, 0.2f, [this] { muster(); });
    }

private:
    void muster() {
        const std::optional<Vec3> eye = eyeOf(world());
        if (!eye || !isLive())
            return;
        for (std::size_t i = 0; i < beats_.size(); ++i) {
            // Distance is taken to the middle of the beat and not to the walker, so where he
            // happens to be doesn't matter.
            const float away = distance(*eye, lerp(beats_[i].from, beats_[i].to, 0.5f));
            if (away > kVanishBeyond)
                std::exchange(walkers_[i], {}).destroy();
            else if (away < kAppearWithin && !walkers_[i])
                walkers_[i] = addPedestrian(beats_[i], int(i));
        }
    }

    Object addPedestrian(const Beat& beat, int look) {
        Random& chance = random();
        const Object person = object().addChild("pedestrian").setLayer(kPeopleLayer);
        // The start lies in the first nine tenths of the beat, so that he has some way to go
        // before turning. The height is taken out of the direction, which keeps him upright on a
        // slope.
        person.setPose({lerp(beat.from, beat.to, chance.real(0, 0.9f)),
                        lookRotation((beat.to - beat.from) * Vec3(1, 0, 1))});
        Animator& animator = addPerson(person, look);
        animator.play(0, chance.real(0, 1));
        // The pace scales both the steps of the animation and the speed over the ground, so the
        // feet don't slide whatever value is drawn.
        person.add<Pedestrian>(beat, animator, chance.real(0.8f, 1.15f));
        return person;
    }

    std::vector<Beat> beats_;
    std::vector<Object> walkers_; ///< One for each beat; empty while it is far away.
};

} // namespace

void addPedestrians(Object parent, std::vector<Beat> beats) {
    parent.addChild("Pedestrians").add<Crowd>(std::move(beats));
}

} // namespace kickstand
