#include "content/wiring/ride/ride_display.h"

#include "content/screens/theme.h"
#include "platform/audio/audio.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"
#include "shared/number_text.h"

namespace kickstand {

namespace {

constexpr float kNeedleEase = 0.3f; // of the way, each frame
constexpr Vec3 kOneRowDown{0, -96, 0};

/// Upwards, because the bike puts the nitro button away sideways, and the one must not undo the other.
constexpr Vec3 kOutOfSight{0, 9990, 0};

/// The bikes signal in pure colours, of which blue above all cannot be read over a landscape.
void softenSignalColor(Graphic& graphic) {
    constexpr std::pair<Color, Color> kSofter[] = {{colors::red, theme::bad},
                                                   {colors::yellow, theme::gold},
                                                   {colors::green, theme::good},
                                                   {colors::blue, theme::cool}};
    for (const auto& [pure, soft] : kSofter)
        if (graphic.color == pure)
            graphic.color = soft;
}

} // namespace

void RideInstruments::lateUpdate() {
    showDial(controls->bike() ? controls->bike()->readings() : BikeReadings{});
    showCoins();
    pitchGauge.setLocalPosition(pitch->value() > 1 ? Vec3() : kOutOfSight);
    softenSignalColor(*trick);
    softenSignalColor(*wheelieBar);
}

void RideInstruments::resetGauges() {
    nitroButton.setLocalPosition({});
    nitroButton.child(1).setActive(false);
    nitroButton.child(2).setActive(false);
    nitroLeft->fillAmount = 1;
    wheelieBar->color = theme::bad;
    pitch->setValue(0);
}

void RideInstruments::showDial(const BikeReadings& readings) {
    constexpr Color kLaunchColors[] = {colors::white, theme::gold, theme::accent};
    speed->setText(std::to_string(roundToInt(readings.speed)));
    gear->setText(readings.gear);
    shownRevs_ = lerp(shownRevs_, clamp01(readings.revs), readings.turnsNeedle ? 1 : kNeedleEase);
    revs->fillAmount = shownRevs_;
    revs->color = kLaunchColors[int(readings.launch)];
    if (!readings.turnsNeedle)
        needle.setLocalEulerAngles({0, 0, lerp(kNeedleAtRest, kNeedleAtTop, shownRevs_)});
}

void RideInstruments::showCoins() {
    coins->setText(coinText(prefs().getInt(keys::coins)));
}

void RideMenu::lateUpdate() {
    const bool shown = controls->isMenuShown();
    riding.setLocalPosition(shown ? kOutOfSight : Vec3());
    if (!shown)
        return;

    // The end of a run either takes the resume button away or writes a title of its own.
    if (title->text() != kPausedTitle)
        resume.setActive(false);
    else if (!resume.activeSelf())
        title->setText(info->text().empty() ? "Wipeout!" : "Finished");
    headline.setLocalPosition(resume.activeSelf() || !info->text().empty() ? Vec3() : kOneRowDown);
    restart->color = resume.activeSelf() ? theme::raised : theme::accent;
    soundCaption->setText(prefs().getInt(keys::muted) == 1 ? "Sound:\nOff" : "Sound:\nOn");
}

void RideMenu::resetTexts() {
    title->setText(kPausedTitle);
    info->setText("");
    restartCaption->setText(kRestartCaption);
}

void RideMenu::keepPauseSilent() {
    if (world().clock().timeScale() == 0)
        world().audio().setListenerVolume(0);
}

} // namespace kickstand
