#include "modes/countdowns.h"

#include "platform/ui/text.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

namespace kickstand {
namespace {

TEST(CountdownsLong, AChallengeThrowsTheRiderAtZero) {
    for (const auto& [ride, seconds] : {std::pair{415, 20}, {416, 16}, {431, 14}}) {
        ProvingGround ground;
        ground.choose(1);
        ground.prefs().setInt(keys::ride, ride);
        ground.start();
        ground.create("clock").add<timechallengetimer>();
        ground.runSeconds(float(seconds) - 0.5f);
        EXPECT_EQ(ground.find("timeattacktext").get<Text>().text(), "1 S.") << ride;
        EXPECT_FALSE(ground.bike().crash);
        ground.runSeconds(1);
        EXPECT_TRUE(ground.bike().crash) << ride;
    }
}

TEST(CountdownsLong, TheDailyEventShowsOneLayoutAndEndsOnce) {
    ProvingGround ground;
    ground.choose(1);
    ground.start();
    const Object event = ground.create("event");
    for (int layout = 0; layout < dailyevent::kLayoutCount; ++layout)
        event.addChild("course");
    event.add<dailyevent>();

    ground.runSeconds(28.5f);
    EXPECT_EQ(ground.scene().findAll("course").size(), 1u);
    EXPECT_FALSE(ground.bike().crash);
    ground.runSeconds(1);
    EXPECT_TRUE(ground.bike().crash);
    EXPECT_FALSE(event);
}

} // namespace
} // namespace kickstand
