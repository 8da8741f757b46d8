/*
 * Gives a new player a name, starting preferences and a greeting, and wipes the preferences again
 * when the career is reset. newplayergarage sends for newplayer33, which waits for the greeting to
 * go before it shows a hint in the same place.
 */
#include "riding/spawn/bike_spawn.h"

#include "platform/prefs/prefs.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "riding/spawn/popups.h"
#include "shared/scenes.h"

namespace kickstand {

namespace {

constexpr int kDriverNumbers = 9'999'999;
// Counted in physics steps: at the usual 50 a second, 300 steps last the six seconds of
// kHintDelay.
constexpr float kGreetingSteps = 300;
constexpr float kHintDelay = 6; ///< Seconds: just as the greeting goes.
constexpr float kFirstReaction = 6;
constexpr float kNoBestTime = 666;
constexpr std::string_view kManualGearboxKey = "ismanual";

} // namespace

void bikespawn::newplayergarage() {
    const std::string name = joined("Driver", random().integer(0, kDriverNumbers));
    // The label, both parts of the input field and the stored name are all set to the same text,
    // so they agree from the start.
    find<Text>("nametext").setText(name);
    find<Text>("inputfieldtextt").setText(name);
    find<InputField>("InputFieldname").setText(name);
    prefs().setText(keys::playerName, name);

    showCentred(coinprefab2, "Hello new player.\nGo to bike shop first.").get<timerr>().timerrr =
        kGreetingSteps;
    send("newplayer33");

    prefs().setFloat("reaction", kFirstReaction);
    for (const char* key : {"besttime8", "besttime4", "besttime1"})
        prefs().setFloat(key, kNoBestTime);
    prefs().setInt("difficult", 0);
}

Sequence bikespawn::newplayer33() {
    co_await wait(kHintDelay);
    showCentred(coinprefab2, "Powerful phones\nCan use High\nGraphic setting");
}

Sequence bikespawn::newplayer22() {
    co_await wait(kHintDelay);
    showCentred(coinprefab2, "If you feel laggy\nTry to lower\nGraphic setting");
}

void bikespawn::resetcareer() {
    // Has to be read before eraseAll, which removes this key too. If the value was not 1, the key
    // simply stays absent.
    const bool wasManual = prefs().getInt(kManualGearboxKey) == 1;
    prefs().eraseAll();
    if (wasManual)
        prefs().setInt(kManualGearboxKey, 1);
    loadScene(SceneIndex::Garage);
}

} // namespace kickstand
