/*
 * Runs the timed challenges and the daily event on a bare proving ground and checks how each clock
 * ends the run. The clock components work on the ground's own bike, so a test chooses and starts
 * the ride first, adds the component and then lets simulated seconds pass. Results are read from
 * the bike, the screen texts and the coins.
 */
#include "modes/countdowns.h"

#include "platform/ui/text.h"
#include "riding/bike_animation.h"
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
        // Half a second before the end the text still reads 1, so the remaining time is rounded
        // up.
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

    // The clock must run out between 28.5 and 29.5 s, and the event object goes with it.
    ground.runSeconds(28.5f);
    EXPECT_EQ(ground.scene().findAll("course").size(), 1u);
    EXPECT_FALSE(ground.bike().crash);
    ground.runSeconds(1);
    EXPECT_TRUE(ground.bike().crash);
    EXPECT_FALSE(event);
}

/// An event whose one layout has its goal `metres` ahead of the bike.
Object addEventWithGoal(ProvingGround& ground, float metres) {
    const Object event = ground.create("event");
    for (int layout = 0; layout < dailyevent::kLayoutCount; ++layout)
        ground.addBlock("Untagged", {metres, 0, 0}, {2, 4, 12}, true).setParent(event.addChild("course"));
    for (Object course : event.children())
        course.child(0).add<DailyEventGoal>();
    // Fixing the choice before the first frame makes the outcome independent of which layout would
    // be drawn.
    event.add<dailyevent>().chosen = 0;
    return event;
}

TEST(CountdownsLong, TheDailyGoalPaysOnceWhileTheClockRuns) {
    for (const auto& [metres, paid] : {std::pair{30.0f, true}, {900.0f, false}}) {
        ProvingGround ground;
        ground.choose(1);
        ground.start();
        const Object event = addEventWithGoal(ground, metres);
        // 31 s outlast the countdown. With the goal at 30 m the event must still exist then, which
        // shows that its clock stopped; a goal at 900 m is out of reach and the run ends unpaid.
        ground.play("hold Accel\nwait 31\nrelease Accel");

        const int prize = paid ? DailyEventGoal::kPrize : 0;
        EXPECT_EQ(ground.prefs().getInt(keys::coins), prize) << metres;
        EXPECT_TRUE(ground.find("Player").get<BikeAnimation>().runHasEnded()) << metres;
        EXPECT_EQ(bool(event), paid) << "the clock stops at the goal";
        if (paid) {
            EXPECT_EQ(ground.find("menuinfoa").get<Text>().text(), "Congratulations!\n+3000 Coins");
        }
    }
}

} // namespace
} // namespace kickstand
