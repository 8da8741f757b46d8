// How a BikeControl measures wheelies, endos and drifts, pays for them and keeps records.
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "riding/bike_control.h"
#include "riding/ride_rules.h"
#include "riding/room_ride.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/number_text.h"
#include "shared/stored.h"
#include "shared/wallet.h"

#include <fmt/core.h>

namespace kickstand {

namespace {

// At speed 100 each step adds half a unit of distance.
constexpr float kDistancePerSpeed = 0.005f; ///< A step.
constexpr float kWheelieCountsAbove = 10;   ///< Degrees.
constexpr float kEndoCountsAbove = 5;
constexpr float kBarScrapesAbove = 100;
constexpr int kStuntCountsFrom = 100; ///< Coins. A smaller trick is no step towards a trophy.

struct Trick {
    float coinsEach;             ///< For a unit of distance, or a drift point.
    // Three thresholds separate four grades, so this array must stay one shorter than kGrades.
    std::array<float, 3> grades; ///< The distances above which its text takes the next of kGrades.
    float toldAbove;             ///< A room hears of a longer one on the status line.
};

// A wheelie of 200 pays 200 * 6.9 = 1380 coins and is shown in the second grade, blue at size 28.
// It is too short for the status line.
constexpr Trick kWheelie{6.9f, {100, 1000, 5000}, 1000};
constexpr Trick kEndo{14.9f, {10, 50, 100}, 50};
constexpr Trick kDrift{2.9f, {50, 100, 500}, 500};

constexpr struct {
    float fontSize;
    Color color;
} kGrades[] = {{22, colors::green}, {28, colors::blue}, {34, colors::yellow}, {44, colors::red}};

void showGrade(Text& text, const Trick& trick, float distance) {
    int grade = 0;
    // Each threshold passed adds one, which gives an index from 0 to 3. The comparison is strict,
    // so a wheelie of exactly 100 is still in the first grade.
    for (float threshold : trick.grades)
        grade += distance > threshold;
    text.setFontSize(kGrades[grade].fontSize);
    text.color = kGrades[grade].color;
}

/// A long trick in a room goes on the rider's status line.
void announceTrick(BikeControl& bike, float distance, const Trick& trick, std::string_view name) {
    if (ridesInRoom(bike) && distance > trick.toldAbove)
        announce(bike.world(), joined("I just made ", wholeText(distance), "m. ", name));
}

struct DriftBonus {
    float factor;
    const char* caption;
};

DriftBonus driftBonus(bool nearWall, float speed) {
    constexpr float kDoubledAbove = 100, kTripledAbove = 150;
    // Bonuses do not multiply: near a wall at speed 160 the factor is 3, not 9. The higher speed
    // has to be tested first, since 160 also passes the test for the double bonus.
    if (nearWall)
        return {3, "Near wall bonus\n"};
    if (speed > kTripledAbove)
        return {3, "3x Speed bonus\n"};
    if (speed > kDoubledAbove)
        return {2, "2x Speed bonus\n"};
    return {1, ""};
}

} // namespace

void BikeControl::trackWheelie() {
    constexpr float kShownAboveSpeed = 10;
    if (Wheelie > kWheelieCountsAbove) {
        // This marks a wheelie in progress. Once the angle falls to 10 degrees or less, the
        // exchange below clears it, so the wheelie is settled and paid just once.
        eturengasoliylhaal = true;
        mytime += speed * kDistancePerSpeed;
        if (speed > kShownAboveSpeed)
            currentwheelie->setText(wholeText(mytime) + " M.");
        showGrade(*currentwheelie, kWheelie, mytime);
    } else if (std::exchange(eturengasoliylhaal, false)) {
        // The record, the running total and the announcement all read `mytime`, so they must come
        // before the exchange that zeroes it for the next wheelie. The total is kept in thousands
        // of the distance unit.
        keepRecord(mytime, keys::wheelieRecord, keys::wheelieRecordBike);
        prefs().setFloat(keys::totalWheelies, prefs().getFloat(keys::totalWheelies) + mytime / 1000);
        announceTrick(*this, mytime, kWheelie, "Wheelie");
        payForTrick(std::exchange(mytime, 0) * kWheelie.coinsEach);
    }
}

void BikeControl::trackEndo() {
    if (Endo > kEndoCountsAbove) {
        takaengasoliylhaal = true;
        mytime2 += speed * kDistancePerSpeed;
        currentwheelie->setText(wholeText(mytime2) + " M");
        showGrade(*currentwheelie, kEndo, mytime2);
    } else if (std::exchange(takaengasoliylhaal, false)) {
        // It settles in the same order as a wheelie. An endo of 20 pays 20 * 14.9 = 298 coins.
        keepRecord(mytime2, keys::endoRecord, keys::endoRecordBike);
        announceTrick(*this, mytime2, kEndo, "Endo");
        payForTrick(std::exchange(mytime2, 0) * kEndo.coinsEach);
    }
}

/// Counts for each wheel that is on the ground.
void BikeControl::countDrift() {
    constexpr float kPointsPerSpeed = 0.0036f;
    const DriftBonus bonus = driftBonus(nearwall, speed);
    // Two sums run side by side: the plain distance, for the text and its grade, and the points,
    // for the pay. At speed 160 away from a wall one call adds 0.8 to the distance and 160 *
    // 0.0036 * 3 = 1.728 to the points.
    suttauslaskuri += speed * kDistancePerSpeed;
    suttauslaskuri2 += speed * kPointsPerSpeed * bonus.factor;
    if (speed > 1) {
        currentwheelie->setText(bonus.caption + wholeText(suttauslaskuri) + " M.");
        showGrade(*currentwheelie, kDrift, suttauslaskuri);
    }
}

void BikeControl::endDrift() {
    constexpr int kStepsOffThrottle = 30;
    constexpr float kSlipOffThrottle = 0.8f;
    // Touching the throttle restarts the count, so a drift ends only after more than 30 steps in a
    // row without it.
    if (accelFwd != 0)
        suttauslopetuslaskuri = 0;
    if (accelFwd != 0 || !suttaa)
        return;

    slip = kSlipOffThrottle;
    if (++suttauslopetuslaskuri > kStepsOffThrottle && suttauslaskuri > 0) {
        suttaa = false;
        suttauslopetuslaskuri = 0;
        announceTrick(*this, std::exchange(suttauslaskuri, 0), kDrift, "Drift");
        // The worth is kept in a variable because taking the points zeroes them, and the drift
        // track's score needs the same amount as the wallet.
        const float worth = takeDriftPoints();
        if (isdriftingtrack)
            driftmaalia->score += worth;
        payForTrick(worth);
    }
}

float BikeControl::takeDriftPoints() {
    // Reading and clearing in one step keeps the same points from being paid twice.
    return std::exchange(suttauslaskuri2, 0) * kDrift.coinsEach;
}

void BikeControl::wearWheelieBar() {
    // The bar loses one unit per call while the bike is past 100 degrees, so a first-stage bar
    // lasts 100 such calls.
    if (Wheelie <= kBarScrapesAbove || olipaussil || !ready)
        return;
    --keulintaraudankunto;
    showWheelieBar();
    if (keulintaraudankunto < 1) {
        // With the angle at zero, the next trackWheelie() sees a wheelie in progress as ended.
        Wheelie = 0;
        if (ridesInRoom(*this))
            startOverInRoom(eturengasoliylhaal, mytime);
        else
            throwRider();
        dropPassenger();
    }
}

void BikeControl::showWheelieBar() {
    constexpr int kSound = 91, kWorn = 61;
    // The limits are fixed counts, not shares of what was bought. A 200-unit bar stays green until
    // 90 units are left.
    rautasliderimage->color = keulintaraudankunto >= kSound  ? colors::green
                              : keulintaraudankunto >= kWorn ? colors::yellow
                                                             : colors::red;
}

void BikeControl::recordTopSpeed() {
    if (speed > float(fastestspeed) && Wheelie > kWheelieCountsAbove) {
        fastestspeed = roundToInt(speed);
        prefs().setInt(keys::wheelieTopSpeed, fastestspeed);
    }
}

void BikeControl::payForTrick(float coins) {
    // Rounding comes first, so a trick worth 99.6 coins becomes 100 and counts as a stunt.
    const int amount = roundToInt(coins);
    CoinWallet(prefs()).add(amount);
    if (amount >= kStuntCountsFrom)
        countOneMore(prefs(), keys::stuntsDone);
    currentwheelie->setText("");
    // The amount has to be in place before spawncoins() is called.
    bikespawn->coins = float(amount);
    bikespawn->spawncoins();
    if (ridesInRoom(*this))
        addRoomScore(world(), amount);
}

void BikeControl::keepRecord(float distance, std::string_view key, std::string_view bikeKey) {
    // An equal distance leaves the old record and its bike alone. The bike is stored as at least
    // two digits, so model 3 becomes "03".
    if (distance > prefs().getFloat(key)) {
        prefs().setFloat(key, distance);
        prefs().setText(bikeKey, fmt::format("{:02}", mopo));
    }
}

} // namespace kickstand
