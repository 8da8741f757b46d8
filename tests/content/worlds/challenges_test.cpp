#include "content/game_content.h"
#include "content/models/bike/catalogue.h"
#include "content/worlds/challenges/challenge_plan.h"
#include "drive/driver.h"
#include "shared/keys.h"
#include "shared/scenes.h"
#include "shared/wallet.h"
#include "support/test_world.h"

#include <fmt/format.h>

namespace kickstand {
namespace {

/// The bike that a player who has won every challenge before can ride into each: the starter moped, then
/// what the coins of the first two pages buy, then what those of the next two buy.
struct Stage {
    int from, model;
};
constexpr Stage kBikes[] = {{1, 1}, {101, 5}, {201, 8}};

int bikeFor(int challenge) {
    int model = kBikes[0].model;
    for (const Stage& stage : kBikes)
        if (challenge >= stage.from)
            model = stage.model;
    return model;
}

/// What the rewards of the challenges before `number` come to.
int coinsBefore(int number) {
    int coins = 0;
    for (int won = 1; won < number; ++won)
        coins += won * (won % 50 == 0 ? 25 : 20);
    return coins;
}

/// Plays challenges one after another with the autopilot, and goes on to the next with the end menu's button.
class Challenges : public testing::Test {
protected:
    void rideOn(int model) {
        const BikeModel& bike = bikeModel(world.assets(), model);
        player.run(fmt::format("pref mopo int {}\n pref arvospeed int {}\n pref arvoacc int {}\n"
                               "pref arvowheelie int {}\n pref arvogrip int {}",
                               model, bike.speed, bike.acceleration, bike.wheelie, bike.grip));
    }

    /// Starts at `first` with the coins and the bike of a player who got there, and wins up to `last`.
    void winInTurn(int first, int last) {
        rideOn(bikeFor(first));
        player.run(
            fmt::format("pref coins int {}\n pref maa int {}\n scene town", coinsBefore(first), first));
        const int coinsAtStart = CoinWallet(world.prefs()).balance();
        int spent = 0;
        for (int number = first; number <= last; ++number) {
            if (const int model = bikeFor(number); model != world.prefs().getInt(keys::selectedModel)) {
                const int price = bikeModel(world.assets(), model).price;
                ASSERT_TRUE(CoinWallet(world.prefs()).trySpend(price)) << "at challenge " << number;
                spent += price;
                rideOn(model);
                player.run("scene town");
            }
            ASSERT_EQ(world.prefs().getInt(keys::ride), number);
            player.run("wait 0.5\n autopilot 20");
            ASSERT_EQ(world.prefs().getInt(keys::challengeWon(number)), 1) << "challenge " << number;
            player.run("tap restart");
        }
        // Wheelies and the like pay besides.
        EXPECT_GE(CoinWallet(world.prefs()).balance(),
                  coinsAtStart + coinsBefore(last + 1) - coinsBefore(first) - spent);
    }

    TestWorld world{gameContent()};
    drive::Driver player{world};
};

/// What makes a challenge harder: more to ride, more lava, tighter gaps, a shorter box.
float hardness(const ChallengePlan& plan) {
    float total = 0;
    for (const LavaStrip& lava : plan.lava)
        total += 10 * (lava.to - lava.from);
    return total + plan.flag + 40 * float(plan.kickers.size()) * plan.gap + 30 * float(plan.chicanes.size()) -
           50 * plan.chicaneGap - 20 * plan.box +
           plan.difficulty * 100 * (plan.idea == ChallengeIdea::Hairpins);
}

TEST(ChallengePlans, EachPageHasItsOwnIdeaAndGrowsHarderDownIt) {
    for (int page = 0; page < kChallengeIdeaCount; ++page) {
        float before = -1e9f;
        for (int number = page * 50 + 1; number <= page * 50 + 50; ++number) {
            const ChallengePlan plan = planChallenge(number);
            EXPECT_EQ(int(plan.idea), page);
            EXPECT_GE(hardness(plan), before) << number;
            EXPECT_LT(plan.rivalTime, 20) << number;
            before = hardness(plan);
        }
    }
}

// The hardest of every page, on the bike of its stage.
TEST_F(Challenges, TheLastOfEachPageIsWonInTime) {
    for (int page = 1; page <= kChallengeIdeaCount; ++page)
        winInTurn(page * 50, page * 50);
}

class ChallengesLong : public Challenges {};

// All of them from the first, each bike bought with the coins that the challenges before it paid.
TEST_F(ChallengesLong, AllInTurn) {
    winInTurn(1, RideSelector::LastChallenge);
    EXPECT_EQ(world.prefs().getInt(keys::challengesOpened), RideSelector::LastChallenge - 1);
}

} // namespace
} // namespace kickstand
