// What keeps the ride screen true to the ride, beyond what the bike and the modes write on it themselves.
#pragma once

#include "content/wiring/ride/ride_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kickstand {

/// The instruments: speed, gear, revs, coins, and the gauges that a new bike must find fresh.
class RideInstruments : public Behaviour {
public:
    /// The needle's turn about z, in degrees, with the engine stopped and at the end of the dial.
    static constexpr float kNeedleAtRest = 140, kNeedleAtTop = -60;

    Ref<RideControls> controls;
    Ref<Text> speed, gear, coins, trick;
    Ref<Image> revs, wheelieBar, nitroLeft;
    Ref<Slider> pitch;
    Object pitchGauge; ///< Shown during a wheelie or an endo.
    Object needle;
    Object nitroButton;

    void lateUpdate() override;
    void resetGauges();

private:
    void showDial(const BikeReadings& readings);
    void showCoins();

    float shownRevs_ = 0;
};

/// Dresses "gamemenu" as the pause menu or as the end of the run, and clears the screen for it.
class RideMenu : public Behaviour {
public:
    static constexpr std::string_view kPausedTitle = "Paused";
    static constexpr std::string_view kRestartCaption = "Restart";

    Ref<RideControls> controls;
    Object riding; ///< All that is put away while the menu shows.
    Object resume;
    Object headline; ///< Moves down when neither the resume button nor a reward fills the row below it.
    Ref<Image> restart;
    Ref<Text> title, info, restartCaption, soundCaption;

    void lateUpdate() override;
    void resetTexts();

    /// After the sound button: a paused ride stays silent until it is resumed.
    void keepPauseSilent();
};

} // namespace kickstand
