// The coins and records that a BikeController's tricks earn.
#include "platform/prefs/prefs.h"
#include "platform/rooms/rooms.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "riding/room_ride.h"
#include "riding/second_bike/bike_controller.h"
#include "riding/sound/sound_player.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/number_text.h"
#include "shared/stored.h"
#include "shared/wallet.h"

namespace kickstand {

namespace {

constexpr float kMetresPerSpeed = 0.005f;                      ///< In a step, for each km/h.
constexpr float kPaidAbove = 5;                                ///< Metres.
constexpr float kEndoCoins = 16.9f, kWheelieCoins = 6.9f;      ///< For each metre.
constexpr float kEndoShownAbove = 5, kWheelieShownAbove = 10;  ///< km/h.
constexpr float kEndoToldAbove = 50, kWheelieToldAbove = 1000; ///< Metres; a room hears of longer ones.

constexpr int kStepsPerFlip = 50;
constexpr int kFlipCoins = 150;
constexpr Vec3 kNewRecordAt{0, 100, 0};

/// How the distance of a wheelie is written once it is above so many metres.
struct Grade {
    float above;
    int fontSize;
    Color color;
};

constexpr Grade kGrades[] = {
    {0, 22, colors::green}, {50, 28, colors::blue}, {100, 34, colors::yellow}, {500, 44, colors::red}};

void showGrade(Text& text, float metres) {
    const Grade* reached = kGrades;
    for (const Grade& grade : kGrades)
        if (metres > grade.above)
            reached = &grade;
    text.setFontSize(reached->fontSize);
    text.color = reached->color;
}

void showDistance(Text& text, float metres) {
    text.setText(wholeText(metres) + " M.");
}

} // namespace

// A crash pays what was ridden until then, though no wheel has come down. A crashed bike lies with its
// wheels off the ground, and the slide would otherwise count on as a trick and be paid, or set a record,
// when it is stood up again.
void BikeController::trackEndo() {
    if (isBackWheelInAir && !hyppasi && !crashed) {
        takarengasoliylhaal = true;
        mytime2 += bikeSpeed * kMetresPerSpeed;
        if (bikeSpeed > kEndoShownAbove)
            showDistance(*currentwheelie, mytime2);
    } else if (takarengasoliylhaal && (!isBackWheelInAir || crashed)) {
        takarengasoliylhaal = false;
        if (asfaltilla && !isBackWheelInAir)
            sound1->soitarengas();
        if (mytime2 > kPaidAbove) {
            keepRecord(mytime2, myrecord2, keys::endoRecord, keys::endoRecordBike);
            const int coins = roundToInt(mytime2 * kEndoCoins);
            pay(coins, coins);
            announceTrick(mytime2, kEndoToldAbove, "Endo");
        }
        mytime2 = 0;
        currentwheelie->setText("");
    }
}

void BikeController::trackWheelie() {
    if (isFrontWheelInAir && !hyppasi && !crashed) {
        eturengasoliylhaal = true;
        mytime += bikeSpeed * kMetresPerSpeed;
        if (ishighwheelie)
            mytime2x += bikeSpeed * kMetresPerSpeed;
        if (bikeSpeed > kWheelieShownAbove)
            showDistance(*currentwheelie, mytime);
        showGrade(*currentwheelie, mytime);
    } else if (eturengasoliylhaal && (!isFrontWheelInAir || crashed)) {
        eturengasoliylhaal = false;
        if (asfaltilla && !isFrontWheelInAir)
            sound1->soitarengas();
        if (mytime > kPaidAbove) {
            prefs().setFloat(keys::totalWheelies, prefs().getFloat(keys::totalWheelies) + mytime / 1000);
            keepRecord(mytime, myrecord, keys::wheelieRecord, keys::wheelieRecordBike);
            const float plain = mytime * kWheelieCoins, steep = mytime2x * kWheelieCoins;
            pay(roundToInt(plain) + roundToInt(steep), roundToInt(plain + steep));
            announceTrick(mytime, kWheelieToldAbove, "Wheelie");
        }
        mytime = mytime2x = 0;
        currentwheelie->setText("");
    }
}

void BikeController::countFlip() {
    if (++volttilaskuri <= kStepsPerFlip)
        return;
    volttilaskuri = 0;
    countOneMore(prefs(), keys::flips);
    countOneMore(prefs(), keys::flipsDone);
    pay(kFlipCoins, kFlipCoins);
}

void BikeController::keepRecord(float metres, float& record, std::string_view key, std::string_view bikeKey) {
    if (metres <= record)
        return;
    record = metres;
    instantiate("newrecordprefab", canvas.pose())
        .setParent(canvas, Keep::LocalPose)
        .setLocalPosition(kNewRecordAt);
    prefs().setFloat(key, metres);
    prefs().setText(bikeKey, joined(mopo < 10 ? "0" : "", mopo));
}

void BikeController::pay(int coins, int shown) {
    CoinWallet(prefs()).add(coins);
    if (ismultiplayer)
        world().rooms().addScore(coins);
    bikespawn->coins = float(shown);
    bikespawn->spawncoins();
}

void BikeController::announceTrick(float metres, float toldAbove, std::string_view name) {
    if (ismultiplayer && metres > toldAbove)
        announce(world(), joined("I just made ", wholeText(metres), "m. ", name));
}

} // namespace kickstand
