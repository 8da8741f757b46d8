#include "content/models/vehicles/traffic_car.h"
#include "content/worlds/free_ride/sections.h"
#include "content/worlds/town/town_plan.h"
#include "modes/traffic/cars.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand::free_ride {
namespace {

constexpr float kLane = 2.4f;        // metres right of the middle
constexpr float kCruisingSpeed = 12; // m/s
constexpr float kCornerSpeed = 5;
constexpr float kDrawDistance = 260;

/// A way round some blocks, and how many cars share it.
struct Round {
    std::vector<std::string_view> streets;
    int cars;
};

const Round kRounds[] = {
    {{"Shore Road", "East Road", "North Avenue", "West Road"}, 7},
    {{"North Avenue", "East Road", "Shore Road", "West Road"}, 11},
    {{"Market Street", "Park Street", "School Street", "Tower Street"}, 5},
    {{"Market Street", "Harbour Street", "School Street", "Station Street"}, 4},
    {{"Shore Road", "Mill Street", "Birch Lane", "Church Street", "High Street"}, 6},
};

/// A car that drives where it likes between three places.
struct Errand {
    std::string_view name;
    CarKind kind;
    Color paint;
    float speed;
    std::array<Vec3, 3> places;
};

constexpr Errand kErrands[] = {
    {"learner", CarKind::Hatchback, kCarPaints[5], 6, {{{-305, 0, 34}, {-186, 0, 34}, {-245, 0, 86}}}},
    {"post van", CarKind::Van, Color::hex(0xff8a1c), 10, {{{-265, 11, 560}, {280, 12, 600}, {50, 0, 440}}}},
};

AnimationClip driveRound(const CentreLine& lane) {
    constexpr float kKeySpacing = 3, kLookAhead = 9;
    const int keys = int(lane.length() / kKeySpacing);
    const float spacing = lane.length() / float(keys);
    AnimationClip clip;
    for (int key = 0; key <= keys; ++key) {
        const float along = spacing * float(key);
        const Station station = lane.at(along);
        if (key > 0) {
            const float bend =
                deltaAngle(lane.at(along - kLookAhead).heading(), lane.at(along + kLookAhead).heading());
            clip.length += spacing / lerp(kCruisingSpeed, kCornerSpeed, std::abs(bend) / 70);
        }
        clip.move("", station.beside(0, kRoadLevel), clip.length)
            .turn("", station.pose().rotation, clip.length);
    }
    return clip;
}

/// Makes drivers of cars that would go blindly on: they brake for what is in their way. It also nudges along
/// the cars that have stopped animating, or the streets around a waiting rider would run empty.
class TrafficWarden : public Behaviour {
public:
    explicit TrafficWarden(Object police) : police_(police) {}

    void watch(Object car, float topSpeed = 0) {
        drivers_.push_back({.car = car, .animator = car.tryGet<Animator>(), .topSpeed = topSpeed});
    }

    void start() override {
        repeat(0, kGlance, [this] { lookAround(); });
    }

    void update() override {
        for (Driver& driver : drivers_) {
            driver.pace = moveTowards(driver.pace, driver.wantedPace,
                                      deltaTime() * (driver.wantedPace < driver.pace ? kBraking : kPickUp));
            if (!driver.animator) {
                driver.car.get<NavAgent>().speed = driver.topSpeed * driver.wantedPace;
                continue;
            }
            driver.animator->speed = driver.pace;
            if (driver.inSight && !driver.animator->enabled())
                driver.animator->advance(deltaTime());
        }
    }

private:
    static constexpr float kGlance = 0.2f;                  // seconds
    static constexpr float kBraking = 1.6f, kPickUp = 0.4f; // of the full pace, each second
    static constexpr float kStopsAt = 7, kSlowsAt = 20;     // metres ahead of the car's middle
    static constexpr float kPathHalfWidth = 1.5f;
    static constexpr float kLongestWait = 4; ///< For another car; two may be waiting for each other.

    struct Driver {
        Object car;
        Ref<Animator> animator;
        float topSpeed = 0; ///< Of a car with an agent.
        Pose pose;
        float pace = 1, wantedPace = 1;
        float waited = 0;
        bool inSight = true;
    };

    static float paceBehind(const Pose& car, Vec3 obstacle, float halfWidth = kPathHalfWidth) {
        if (distance(obstacle, car.position) > kSlowsAt)
            return 1;
        const Vec3 seen = inverse(car.rotation) * (obstacle - car.position);
        return seen.z > 0 && std::abs(seen.x) < halfWidth ? inverseLerp(kStopsAt, kSlowsAt, seen.z) : 1;
    }

    void lookAround() {
        constexpr float kSightMargin = 30;
        if (const Object bike = tryFind("mopo"); bike != std::exchange(bike_, bike) && bike)
            clearSpace(bike.position());

        const Camera& camera = find<Camera>("Main Camera");
        for (Driver& driver : drivers_) {
            if (driver.animator && !driver.inSight && !driver.animator->enabled())
                driver.animator->advance(kGlance);
            driver.pose = driver.car.pose();
            driver.inSight =
                distance(driver.pose.position, camera.object().position()) < camera.farClip + kSightMargin;
        }
        for (Driver& driver : drivers_) {
            driver.wantedPace = glm::min(paceInTraffic(driver), paceBehind(driver.pose, police_.position()));
            if (bike_)
                driver.wantedPace = glm::min(driver.wantedPace, paceBehind(driver.pose, bike_.position()));
        }
    }

    float paceInTraffic(Driver& driver) const {
        constexpr float kCrossingHalfWidth = 3.2f, kSameWay = 0.7f;
        float queueing = 1, crossing = 1;
        for (const Driver& other : drivers_) {
            if (&other == &driver || distance(other.pose.position, driver.pose.position) > kSlowsAt)
                continue;
            const float alike = dot(other.pose.rotation * kForward, driver.pose.rotation * kForward);
            if (alike > kSameWay)
                queueing =
                    glm::min(queueing, paceBehind(driver.pose, other.pose.position, kCrossingHalfWidth));
            else if (alike > -kSameWay)
                crossing =
                    glm::min(crossing, paceBehind(driver.pose, other.pose.position, kCrossingHalfWidth));
        }
        driver.waited = crossing < 1 ? driver.waited + kGlance : 0;
        return driver.waited > kLongestWait ? queueing : glm::min(queueing, crossing);
    }

    /// A new bike must not be set down inside a car.
    void clearSpace(Vec3 place) {
        constexpr float kRoom = 14, kSkip = 3;
        for (Driver& driver : drivers_)
            if (driver.animator && distance(driver.car.position(), place) < kRoom) {
                driver.animator->speed = 1;
                driver.animator->advance(kSkip);
            }
    }

    Object police_;
    Object bike_;
    std::vector<Driver> drivers_;
};

void addRound(TrafficWarden& warden, const Round& round, int& number) {
    Assets& assets = warden.world().assets();
    const AnimationClipPtr clip = assets.get(joined("town round ", number), [&] {
        return driveRound(town::streetPlan(assets)->circuit(round.streets, kLane));
    });
    for (int i = 0; i < round.cars; ++i, ++number) {
        const float share = (float(i) + 0.45f) / float(round.cars);
        const Object car = warden.object().addChild(joined("traffic car ", number),
                                                    sample(clip->tracks[0].positions, share * clip->length));
        addTrafficCar(car, {.kind = kCarKinds[number % 7 % std::size(kCarKinds)],
                            .paint = kCarPaints[number * 3 % std::size(kCarPaints)],
                            .drawDistance = kDrawDistance});
        car.add<Animator>(AnimatorSettings{.layers = {{.motions = {{.clip = clip}}}}});
        car.add<animcar>().animationstartposition = share;
        warden.watch(car);
    }
}

void addErrand(TrafficWarden& warden, const Errand& errand) {
    const Object car = warden.object().addChild(errand.name, errand.places[0]);
    addTrafficCar(car, {.kind = errand.kind,
                        .paint = errand.paint,
                        .drawDistance = kDrawDistance,
                        .wheelsTurnedRound = false});
    car.add<NavAgent>(NavAgentSettings{.speed = errand.speed, .acceleration = 4, .turnSpeed = 60});
    autoa3& driver = car.add<autoa3>();
    driver.rengas = wheelsOf(car);
    for (std::size_t i = 0; i < errand.places.size(); ++i)
        driver.kohteet[i] = warden.object().addChild("errand place", errand.places[i]);
    driver.kohde = driver.kohteet[1];
    warden.watch(car, errand.speed);
}

} // namespace

void addTraffic(Scene& scene, Object police) {
    TrafficWarden& warden = scene.create("traffic").add<TrafficWarden>(police);
    int number = 1;
    for (const Round& round : kRounds)
        addRound(warden, round, number);
    for (const Errand& errand : kErrands)
        addErrand(warden, errand);
}

} // namespace kickstand::free_ride
