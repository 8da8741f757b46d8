/*
 * Handles the buttons that start rides or choose their settings. The ride buttons leave their
 * choice in the prefs, where the next scene can read it, and most show the loading overlay before
 * they call `startRide`. The expert-mode toggle reloads the garage instead, so that the scene is
 * set up again for the new mode.
 */
#include "garage/ride_buttons.h"

#include "garage/garage_controller.h"
#include "garage/menu_hub.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shared/scenes.h"
#include "shared/stored.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr int kMarkerChild = 1;

bool hasGearbox(int model) {
    return model != 0 && model != 23 && model != 25;
}

} // namespace

void startchallenge::check() {
    // The first challenge of each page is open without a win: with 50 to a page, these are 1, 51,
    // 101 and so on.
    unlocked = iswon || challengenumber % kChallengesPerPage == 1;
    // A win takes precedence over open, and open over locked.
    showMarker(iswon ? gold : unlocked ? tyhja : lockk);
}

void startchallenge::showMarker(const Sprite& marker) {
    object().child(kMarkerChild).get<Image>().sprite = marker;
}

void startchallenge::click() {
    // `unlocked` is set by `check`, which must run before a click can start a challenge other than
    // the first.
    if (!unlocked && challengenumber != RideSelector::FirstChallenge)
        return;
    garage().vahennaosienkuntoa();
    prefs().setInt(keys::ride, challengenumber);
    showLoading(kLoadingTrack);
    startRide(SceneIndex::Town);
}

void startchallenge1::start() {
    // Both saved levels are clamped, so a value outside the range cannot select a course that does
    // not exist.
    maxhaasterata = std::clamp(prefs().getInt(keys::highestCourseLevel), 0, kCourseLevelCount - 1);
    haasterata = std::clamp(prefs().getInt(keys::courseLevel), 0, kCourseLevelCount - 1);
    showLevel();
}

void startchallenge1::minuslevel() {
    if (haasterata >= 1)
        --haasterata;
    showLevel();
}

void startchallenge1::pluslevel() {
    if (haasterata < maxhaasterata)
        ++haasterata;
    showLevel();
}

void startchallenge1::showLevel() {
    // Levels count from 0 but are shown from 1.
    object().child(0).get<Text>().setText(joined("Level ", haasterata + 1));
}

void startchallenge1::starttiiny() {
    prefs().setInt(keys::ride, RideSelector::Course);
    // Browsing with plus and minus saves nothing; the level is stored only when the ride starts.
    prefs().setInt(keys::courseLevel, haasterata);
    startRide(SceneIndex::Course);
}

void startcompeti::pressnow() {
    showLoading();
    startRide(SceneIndex::Town);
}

void selecttrack::start() {
    object().child(0).get<Text>().setText("");
}

void selecttrack::click() {
    playButtonSound();
    showLoading(kLoadingTrack);
    const bool isDrift = maanumero == RideSelector::DriftTrack;
    if (!isDrift && maanumero != RideSelector::Circuit && maanumero != RideSelector::JumpPark)
        return;
    prefs().setInt(keys::ride, maanumero);
    setTimeScale(1);
    // The drift track has a scene of its own. The circuit and the jump park share one, and the
    // saved ride number tells them apart.
    startRide(isDrift ? SceneIndex::DriftTrack : SceneIndex::Tracks);
}

void expertmodee::start() {
    paalla = prefs().getInt(keys::expertMode) == 1;
    if (Toggle* toggle = tryFind<Toggle>("Toggle"); toggle && paalla)
        toggle->setOn(true);
    // The gear button stays only in expert mode and on a model with a gearbox.
    if (!paalla || !hasGearbox(storedModel(prefs())))
        tryFind("gearbutton").destroy();
}

void expertmodee::click() {
    if (!ready)
        return;
    prefs().setInt(keys::expertMode, find<Toggle>("Toggle").isOn());
    // Reloading runs `start` again, which brings back a gear button destroyed under the old mode
    // if it now applies.
    loadScene(SceneIndex::Garage);
}

void trackselectia::selectrack(int trackkk) {
    // Other numbers leave the saved choice unchanged.
    if (trackkk == 0 || trackkk == 1)
        prefs().setInt("multitrackis", trackkk);
}

} // namespace kickstand
