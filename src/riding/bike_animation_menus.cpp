// The rider's part in the ride's menu: the end of the run, and the Escape pause.
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "riding/bike_animation.h"
#include "riding/bike_control.h"
#include "riding/camera/bike_camera.h"
#include "riding/ride_rules.h"
#include "riding/sound/turbo_sound.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/scenes.h"
#include "shared/wallet.h"

namespace kickstand {

namespace {

constexpr std::string_view kEndingsKey = "howmanykill";
constexpr int kEndingsBetweenVideos = 5;
constexpr int kLapCoins = 20000;

struct Reward {
    std::string_view restartCaption;
    std::string_view praise;
    int coins = 0;
};

/// The higher the challenge's number, the more it pays; the open rides pay twice their selector.
int finishCoins(int ride, int perChallenge) {
    // A negative selector counts as 0 and pays nothing. For a ride of 3 below FreeRide, 20 per
    // challenge gives 60 coins and 25 gives 75.
    return roundToInt(float(glm::max(ride, 0)) * float(ride < RideSelector::FreeRide ? perChallenge : 2));
}

Reward rewardFor(int ending, int ride) {
    switch (ending) {
    case BikeAnimation::Finish: return {"Next\nlevel", "Good!", finishCoins(ride, 20)};
    case BikeAnimation::Lap: return {"Restart", "Nice Lap!", kLapCoins};
    default: return {"Next\nlevel", "Congratulations!", finishCoins(ride, 25)};
    }
}

} // namespace

// Settles the end of a run once: `time` turns later calls away, so neither the endings counter nor
// the coins go up twice. Clearing the two `ready` flags makes an armed BikeControl release its
// controls and BikeCamera stop following. `kaatui` is set last, after the menu is filled.
void BikeAnimation::katumieskaatuu() {
    if (time)
        return;
    countEnding();
    abandonFare(world().scene());
    find<bikespawn>("bikespawn").checknearestpoint();
    if (prefs().getInt(keys::ride) == RideSelector::FirstChallenge && siirra)
        find("spawnplace").setPosition(myBike.position() + kUp);
    time = true;

    silenceTurbo();
    for (const char* name : {"policecar", "Idle", "Low", "High"})
        silence(tryFind(name));
    if (isgoal == Crash)
        silence(find("sound1"));
    BikeScript->ready = false;
    find<BikeCamera>("Main Camera").ready = false;

    showEndMenu();
    kaatui = true;
}

void BikeAnimation::countEnding() {
    if (prefs().getInt(keys::daysPlayed) < 1)
        return;
    const int endings = prefs().getInt(kEndingsKey);
    // With 4 stored, an ending saves 5 and goes on; with 5 stored, the next saves 0 and asks for
    // the video. The count starts over even where there is no "videoads".
    prefs().setInt(kEndingsKey, endings >= kEndingsBetweenVideos ? 0 : endings + 1);
    if (const Object videos = tryFind("videoads"); videos && endings >= kEndingsBetweenVideos)
        videos.send("playvideo");
}

void BikeAnimation::showEndMenu() {
    // The captions are copied before the reward overwrites two of them, so that onDestroy can put
    // them back.
    for (const char* name : {"menurestarttext", "menuinfoa", "menutextia1"})
        if (const Text* label = tryFind<Text>(name))
            captions_.push_back({label->object(), label->text()});

    const Object menu = find("gamemenu");
    menu.child(0).setActive(false); // there is no ride left to resume
    // An ending outside the enum leaves the menu where it is, and a crash shows it without coins
    // or new captions. Past both checks only Finish, Lap and Victory remain, so the default in
    // rewardFor stands for Victory.
    if (isgoal < Crash || isgoal > Victory)
        return;
    menu.setLocalPosition({});
    if (isgoal == Crash)
        return;

    const Reward reward = rewardFor(isgoal, prefs().getInt(keys::ride));
    CoinWallet(prefs()).add(reward.coins);
    find<Text>("menurestarttext").setText(std::string(reward.restartCaption));
    find<Text>("menuinfoa").setText(joined(reward.praise, "\n+", reward.coins, " Coins"));
}

bool BikeAnimation::canResume() const {
    const Object menu = tryFind("gamemenu");
    return menu && menu.child(0).activeSelf();
}

void BikeAnimation::pause() {
    find("gamemenu").setLocalPosition({});
    // In a room the menu opens but `paused_` stays false, so a later resume changes nothing.
    if (isOnlineRideScene(sceneIndex()))
        return; // the other riders of a room do not wait
    paused_ = true;
    silenceTurbo();
    for (const char* name : {"objecttospawn2", "sound1", "Idle", "Low", "High"})
        silence(tryFind(name));

    BikeControl& bike = *BikeScript;
    // Kept before `ready` is cleared, because resume must not arm a bike that was still unarmed
    // when the pause began.
    readyBeforePause_ = bike.ready;
    bike.wheelieoli = bike.Wheelie;
    bike.ready = false;
    bike.olipaussil = true;
    bike.accelFwd = 0;
    myBike.child(0).setActive(false);
    bike.setEnabled(false);
    bikeRigidbody->setKinematic(true);
    setTimeScale(0);
}

void BikeAnimation::resume() {
    // The flag is cleared as it is read, so a second call, or one without a pause, does nothing.
    if (!std::exchange(paused_, false))
        return;
    bikeRigidbody->setKinematic(false);
    BikeScript->setEnabled(true);
    BikeScript->ready = readyBeforePause_ && !kaatui;
    myBike.child(0).setActive(true);
    restoreSounds();
    if (auto* turbo = tryFind<turbosound>("sound4"))
        turbo->resettt();
}

void BikeAnimation::onDestroy() {
    // A restart keeps the scene, and the next rider must find it as this one did.
    restoreSounds();
    for (const Caption& caption : captions_)
        if (Text* label = caption.label.tryGet<Text>())
            label->setText(caption.text);
}

void BikeAnimation::silence(Object object) {
    // A source already at zero is skipped: recorded a second time, its zero would be restored
    // after the true volume and leave it mute.
    if (AudioSource* source = object.tryGet<AudioSource>(); source && source->volume > 0)
        silenced_.push_back({source, std::exchange(source->volume, 0)});
}

void BikeAnimation::silenceTurbo() {
    if (auto* turbo = tryFind<turbosound>("sound4")) {
        silence(turbo->object());
        turbo->ready = false;
    }
}

void BikeAnimation::restoreSounds() {
    // The list is emptied before the loop, so a later call cannot write old volumes again.
    for (const Silenced& silenced : std::exchange(silenced_, {}))
        if (silenced.source)
            silenced.source->volume = silenced.volume;
}

} // namespace kickstand
