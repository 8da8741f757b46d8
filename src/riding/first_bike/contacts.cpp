// What a BikeControl does about the things that it touches.
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "riding/bike_animation.h"
#include "riding/bike_control.h"
#include "riding/ride_rules.h"
#include "riding/room_ride.h"
#include "riding/sound/sound_player.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/scenes.h"
#include "shared/stored.h"
#include "shared/wallet.h"

namespace kickstand {

namespace {

constexpr float kHardHitSpeed = 20;
constexpr int kBowlingCoins = 100;

constexpr float kNearMissWheelie = 20; ///< Degrees.
constexpr float kNearMissSpeed = 20;
constexpr int kNearMissCoins = 200;

constexpr float kPhotographedAbove = 40;

constexpr float kTaxiStopSpeed = 2;
constexpr int kFareCoins = 5000;
constexpr int kTargetCoins = 5000;                         ///< For reaching a room's shared target.
constexpr int kPassengerWheelie = 30, kPassengerGrip = 50; ///< What the weight on the back adds to the stats.

/// What entering a trigger of some name or tag does.
struct TriggerRule {
    std::string_view name;
    std::string_view tag;
    bool (*when)(const BikeControl& bike) = nullptr; ///< Null is always.
    void (*then)(BikeControl& bike, Object trigger);

    // A rule with a name ignores its tag. When `when` says no, the rule counts as not matching and
    // the search goes on, so a "nopeuskamera" passed slowly on both wheels can still meet a rule
    // for its tag.
    bool applies(const BikeControl& bike, Object trigger) const {
        return (name.empty() ? trigger.tag() == tag : trigger.name() == name) && (!when || when(bike));
    }
};

} // namespace

// The first branch that fits is taken. With `ready` set, a car hit at speed 25 crashes the bike;
// at 20 or less it only earns the horn, and an "este" hit that gently does nothing. The lava and
// "nollaus" branches do not ask for `ready`, so they also act once the ride is over.
void BikeControl::onCollisionEnter(const Collision& collision) {
    const std::string tag = collision.other.tag();
    const bool isVehicle = tag == "car" || tag == "AIVehicle";
    if (ready && (isVehicle || tag == "este") && speed > kHardHitSpeed) {
        bikeSounds.lowCrash->play();
        // In a room the bike is put back and stays `ready`. Elsewhere the ride ends, and the
        // cleared flag keeps further bumps into cars and people from being handled.
        if (ridesInRoom(*this)) {
            nollaa();
            myRigidbody->stop();
            nollaa();
        } else {
            throwRider();
            ready = false;
        }
        if (tag == "car")
            sound1->soitahorn();
        dropPassenger();
    } else if (ready && isVehicle) {
        sound1->soitahorn();
    } else if (ready && tag == "Humans") {
        bikespawn->spawncoinsbowling();
        CoinWallet(prefs()).add(kBowlingCoins);
        countOneMore(prefs(), keys::bowlings);
    } else if (tag == "lava" && Wheelie < 1) {
        burnInLava();
    } else if (tag == "nollaus") {
        returnToStart();
    }
}

void BikeControl::onTriggerEnter(Object other) {
    static constexpr auto stop = [](BikeControl& bike, Object) { bike.myRigidbody->stop(); };

    // Only the first rule that applies is followed. Names come before tags.
    static constexpr TriggerRule kRules[] = {
        {.name = "checkpoint", .then = [](BikeControl& bike, Object gate) { bike.passCheckpoint(gate); }},
        {.name = "maali", .then = [](BikeControl&, Object line) { line.send("startrace"); }},
        {.name = "driftmaali", .then = [](BikeControl& bike, Object line) { bike.crossScoreLine(line); }},
        {.name = "nopeuskamera",
         .when = [](const BikeControl& bike) { return bike.speed > kPhotographedAbove || bike.Wheelie > 1; },
         .then =
             [](BikeControl& bike, Object trigger) {
                 // The speed is handed over before the picture is taken, because otakuva() has no
                 // argument to carry it.
                 SpeedCamera& camera = trigger.get<SpeedCamera>();
                 camera.speedis = bike.speed;
                 camera.otakuva();
             }},
        {.name = "multikohde", .then = [](BikeControl& bike, Object target) { bike.reachTarget(target); }},
        {.name = "multikohde(Clone)",
         .then = [](BikeControl& bike, Object target) { bike.reachTarget(target); }},
        {.tag = "hiddenitem", .then = [](BikeControl&, Object item) { item.send("koskee"); }},
        {.tag = "nearwall", .then = [](BikeControl& bike, Object) { bike.nearwall = true; }},
        {.tag = "este",
         .then =
             [](BikeControl& bike, Object) {
                 bike.myRigidbody->stop();
                 if (!ridesInRoom(bike)) { // a room's obstacle only stops the bike, and costs no score
                     bike.throwRider();
                     bike.ready = false;
                 }
             }},
        {.tag = "police",
         .when = [](const BikeControl& bike) { return !isPoliceModel(bike.mopo); },
         .then =
             [](BikeControl& bike, Object) {
                 bike.myRigidbody->stop();
                 bike.log().info("Caught by the police");
             }},
        {.tag = "lava1", .when = [](const BikeControl& bike) { return bike.Wheelie < 1; }, .then = stop},
        {.tag = "lava2", .when = [](const BikeControl& bike) { return bike.Endo < 1; }, .then = stop},
        {.tag = "car",
         .when =
             [](const BikeControl& bike) {
                 return bike.Wheelie > kNearMissWheelie && bike.speed > kNearMissSpeed;
             },
         .then =
             [](BikeControl& bike, Object) {
                 CoinWallet(bike.prefs()).add(kNearMissCoins);
                 bike.bikespawn->spawncoinsnear();
             }},
    };

    // A bike whose ride is over sets nothing off: sliding through a checkpoint or the finish after
    // a fall does not count.
    if (!ready)
        return;
    // The finish is tested apart from the table, so a trigger named "haastemaali" can also set off
    // the rule for its tag.
    const bool isCourseFinish = other.name() == "haastemaali";
    for (const TriggerRule& rule : kRules)
        if (rule.applies(*this, other)) {
            rule.then(*this, other);
            break;
        }
    if (isCourseFinish)
        finishCourse();
}

void BikeControl::onTriggerStay(Object other) {
    if (!ready)
        return;
    // Renewed for as long as the bike stays inside, so that leaving one of two overlapping walls
    // clears the flag only until the next call for the other.
    if (other.tag() == "nearwall")
        nearwall = true;
    // Either end of a fare needs a bike slower than 2. `kyydissa` then picks the end, and since
    // boarding sets it, a bike that goes on standing at "taxiplace" takes one passenger, not one
    // at each call.
    if (speed >= kTaxiStopSpeed)
        return;
    if (other.name() == "taxiplace" && !kyydissa)
        pickUpPassenger(other);
    else if (other.name() == "taxigoal" && kyydissa)
        deliverPassenger(other);
}

void BikeControl::onTriggerExit(Object other) {
    if (ready && other.tag() == "nearwall")
        nearwall = false;
}

void BikeControl::kaataa() {
    if (ridesInRoom(*this)) { // in a room the ride goes on
        myRigidbody->stop();
        nollaa();
        return;
    }
    throwRider();
    ready = false;
}

void BikeControl::nollaa() {
    myRigidbody->stop();
    bikespawn->spawncheckpointreset();
    if (ridesInRoom(*this))
        clearRoomScore(world());
}

Sequence BikeControl::cleartext() {
    co_await wait(1);
    landingtext.get<Text>().setText("");
}

// Both arguments are references, so it is the caller's own trick flag and distance that are
// cleared, and the next trick is measured from zero.
void BikeControl::startOverInRoom(bool& trickUnderWay, float& distance) {
    nollaa();
    trickUnderWay = false;
    distance = 0;
    myRigidbody->stop();
    nollaa();
}

// `ready` is left to the caller. Without clearing it, the next contact would be handled as if the
// ride were still on.
void BikeControl::throwRider() {
    find<BikeAnimation>("Player").kaatuunytt();
    endEndlessRun(world());
}

// deliverPassenger() takes off the same amounts, so the two must stay in step. The weight changes
// how the bike rides: a wheelie stat of 40 becomes 70, which lifts the front by itself up to
// second gear, and a grip of 45 becomes 95, which no longer spins the tyre under throttle.
void BikeControl::pickUpPassenger(Object stand) {
    bikespawn->makeloading();
    find("Main Camera").child(2).setActive(true);
    stand.send("otakyytiin");
    kyydissa = true;
    wheeliearvo += kPassengerWheelie;
    grip += kPassengerGrip;
}

void BikeControl::deliverPassenger(Object goal) {
    bikespawn->makeloading();
    find("Main Camera").child(2).setActive(false);
    goal.send("viemaaliin");
    kyydissa = find<TaxiStand>("taxiplace").kyydissa = false;
    CoinWallet(prefs()).add(kFareCoins);
    bikespawn->spawnkuljetus();
    wheeliearvo -= kPassengerWheelie;
    grip -= kPassengerGrip;
    // A passenger who fell off on the way is no longer in the seat, but is taken away all the same, so that
    // the next fare's passenger is the only one of that name.
    if (const Object seated = tryFind("kyytilaisenpaikka").tryChild(0))
        seated.destroy();
    else
        tryFind("kyytilainen").destroy();
}

// The passenger is detached first, then its bodies are given to the physics and its colliders
// switched on, so that it tumbles free instead of being carried along. `kyydissa` stays set: the
// fare can still be delivered, and the stat bonus lasts until then.
void BikeControl::dropPassenger() {
    if (!kyydissa)
        return;
    const Object passenger = find("kyytilainen").setParent({});
    for (Rigidbody* body : passenger.getAllBelow<Rigidbody>())
        body->setKinematic(false);
    for (Collider* collider : passenger.getAllBelow<Collider>())
        collider->setEnabled(true);
}

/// Lava ends the ride in a room as well: it is no fall that a reset puts right.
void BikeControl::burnInLava() {
    throwRider();
    ready = false;
    find<Text>("menutextia1").setText("Wheelie over lava");
}

void BikeControl::returnToStart() {
    myRigidbody->stop();
    object().setPosition(find("spawnplace").position());
    if (ridesInRoom(*this)) {
        bikespawn->spawncheckpoint2();
        clearRoomScore(world());
    }
}

void BikeControl::reachTarget(Object target) {
    CoinWallet(prefs()).add(kTargetCoins);
    bikespawn->spawncheckpoint();
    target.send("otakyytiin");
    if (ridesInRoom(*this))
        addRoomScore(world(), kTargetCoins);
}

/// The scene's lap decides, not the ride's number: the drift track's score lap counts its own checkpoints,
/// which carry no time-attack gate.
void BikeControl::passCheckpoint(Object checkpoint) {
    if (driftmaalia)
        driftmaalia->checkpointnow();
    else
        checkpoint.send("hitnow");
}

void BikeControl::crossScoreLine(Object line) {
    // The points of a slide still under way are added before the line gets its message, so that
    // the score is up to date when the line handles it.
    if (suttaa)
        driftmaalia->score += takeDriftPoints();
    line.send("startrace");
}

void BikeControl::finishCourse() {
    // Cleared first, so that entering a finish trigger again cannot raise the level a second time.
    ready = false;
    myRigidbody->stop();
    find<Text>("menutextia1").setText("Level Complete!");
    find<Text>("menurestarttext").setText("Next level");
    find("gamemenu").setLocalPosition({});

    // The picker offers every level up to the highest, and there is none after the last.
    if (const int highest = prefs().getInt(keys::highestCourseLevel); haasterata >= highest)
        prefs().setInt(keys::highestCourseLevel, std::min(highest + 1, kCourseLevelCount - 1));
    // The current level moves on even when the highest does not. With 6 as the highest, finishing
    // level 3 selects 4 and leaves 6 alone; finishing 6 raises both to 7, unless 6 is the last,
    // which then stays selected.
    haasterata = std::min(haasterata + 1, kCourseLevelCount - 1);
    prefs().setInt(keys::courseLevel, haasterata);
    bikeSounds.IdleEngine->volume = bikeSounds.LowEngine->volume = bikeSounds.HighEngine->volume = 0;
}

} // namespace kickstand
