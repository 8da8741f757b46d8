/*
 * Blinks a pair of lights, and drops a tail light for coins. The blinker swaps its two children
 * after a fixed number of physics steps, but only if start found the highest graphics level. The
 * tail light waits for a 2D trigger contact with something tagged "maa"; it then sounds, comes
 * loose, pays and raises a stored count, and from there counts steps until it destroys itself.
 */
#include "riding/bike_lights.h"

#include "platform/physics2d/body2d.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "riding/sound/sound_player.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/scenes.h"
#include "shared/wallet.h"

namespace kickstand {

namespace {

constexpr int kUltraGraphics = 2;
constexpr int kBlinkSteps = 31;

constexpr std::string_view kBrokenTailLightsKey = "taillight";
constexpr int kTailLightCoins = 200;
constexpr int kStepsOnGround = 100;

/// The rides whose loose pieces are kept under "Bottom2".
constexpr int kFirstBottom2Ride = 7, kLastBottom2Ride = 9;

} // namespace

void valot::start() {
    lapsi0 = object().child(0);
    lapsi1 = object().child(1);
    shadow = sceneIndex() == SceneIndex::Garage ? kUltraGraphics : prefs().getInt(keys::graphicsLevel);
    if (shadow < kUltraGraphics) {
        lapsi0.setActive(false);
        lapsi1.setActive(false);
    }
}

void valot::fixedUpdate() {
    // The 31st step swaps the lights and restarts the count; the first swap lights child 1.
    if (shadow != kUltraGraphics || ++laskurii < kBlinkSteps)
        return;
    laskurii = 0;
    valoon = !valoon;
    lapsi0.setActive(!valoon);
    lapsi1.setActive(valoon);
}

void taillight::start() {
    sound1 = find("sound3");
    maa = prefs().getInt(keys::ride);
}

void taillight::fixedUpdate() {
    // Counting begins with the fall, and the 101st step destroys the piece.
    if (laskee && ++mytime > kStepsOnGround)
        object().destroy();
}

void taillight::onTriggerEnter2D(Object other) {
    if (other.tag() != "maa")
        return;
    sound1.get<class sound1>().soitatail();
    fallOff();
    payReward();
    prefs().setInt(kBrokenTailLightsKey, prefs().getInt(kBrokenTailLightsKey) + 1);
    laskee = true;
}

void taillight::fallOff() {
    object().get<Body2D>().setKinematic(false);
    object().get<BoxCollider2D>().setTrigger(false);
    // Under a new parent the piece no longer moves with the bike. Ride 8 uses "Bottom2", ride 10
    // "Bottom".
    object().setParent(find(maa >= kFirstBottom2Ride && maa <= kLastBottom2Ride ? "Bottom2" : "Bottom"));
}

void taillight::payReward() {
    const int balance = CoinWallet(prefs()).add(kTailLightCoins);
    find<Text>("coins").setText(std::to_string(balance));
    // The label shows the whole balance, the popup just the 200 coins added.
    bikespawn& popups = find<bikespawn>("bikespawn");
    popups.coins = kTailLightCoins;
    popups.spawnstuntcoins5();
}

} // namespace kickstand
