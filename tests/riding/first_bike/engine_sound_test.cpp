/*
 * Listens to the engine by reading the volume and pitch of its loops, and whether the backfire
 * clip is playing, on a bike that scripts put through idling, pulling and a shut throttle. Model,
 * parts and graphics level are set before the start, and each case has a ground of its own.
 */
#include "platform/audio/audio_source.h"
#include "riding/sound/sound_player.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr int kMoped = 1, kSupermoto = 2, kCruiser = 7;

// Searches below the bike and not the whole scene, so a sound of the same name elsewhere is not
// taken for the engine's.
AudioSource& loop(ProvingGround& ground, std::string_view name) {
    return ground.find("mopo").descendant(name).get<AudioSource>();
}

TEST(FirstBikeEngine, AtIdleTheMopedIdlesAloneAndOthersHumOnTheOverrun) {
    struct Case {
        int model;
        // The first three are volumes. The pitch is that of the "Low" loop, and 1 means that it is
        // not checked.
        float idle, low, high, pitch;
    };
    for (const Case& each : {Case{kMoped, 1, 0.5f, 0, 1}, Case{kSupermoto, 0.6f, 1, 0, 1.2f}}) {
        SCOPED_TRACE(each.model);
        ProvingGround ground;
        ground.choose(each.model);
        ground.start();
        ground.runSeconds(2);
        EXPECT_NEAR(loop(ground, "Idle").volume, each.idle, 0.01f);
        EXPECT_NEAR(loop(ground, "Low").volume, each.low, 0.01f);
        EXPECT_NEAR(loop(ground, "High").volume, each.high, 0.01f);
        if (each.pitch != 1) { // the moped's loops keep the pitch that they had
            EXPECT_NEAR(loop(ground, "Low").pitch, each.pitch, 0.01f);
        }
    }
}

TEST(FirstBikeEngine, ThePullingLoopOfACruiserStopsRisingAtItsCap) {
    ProvingGround ground;
    ground.choose(kCruiser);
    ground.start();
    ground.play("hold Accel");
    float high = 0, low = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        ground.frame();
        // The peak is kept over 480 frames, so a pitch that falls back later still counts.
        high = std::max(high, loop(ground, "High").pitch);
        low = std::max(low, loop(ground, "Low").pitch);
    }
    // The "High" loop must reach its cap exactly, while "Low" climbs past 1, which shows that the
    // engine itself went on revving.
    EXPECT_FLOAT_EQ(high, 0.8f);
    EXPECT_GT(low, 1);
}

TEST(FirstBikeEngine, ATunedIgnitionBackfiresWhenTheThrottleShutsAtHighRevs) {
    struct Case {
        int cdiStage, graphics;
        bool bangs;
    };
    // Only stage 4 with graphics level 1 bangs. The other two cases each lower one of these, so
    // either alone is enough to silence it.
    for (const Case& each : {Case{4, 1, true}, Case{3, 1, false}, Case{4, 0, false}}) {
        SCOPED_TRACE(joined("CDI ", each.cdiStage, ", graphics ", each.graphics));
        ProvingGround ground;
        ground.prefs().setInt(keys::expertMode, 1); // in neutral every release over 4000 rpm bangs
        ground.prefs().setInt(keys::partStage(PartSlot::Cdi, kMoped), each.cdiStage);
        ground.prefs().setInt(keys::graphicsLevel, each.graphics);
        ground.start();
        const sound1& player = ground.find("sound1").get<sound1>();
        const AudioSource& source = player.object().get<AudioSource>();
        ground.play("hold Accel\nwait 1.5");
        // Without these revs the two silent cases would pass without testing anything, so the test
        // stops here if they are not reached.
        ASSERT_GT(ground.bike().motorRPM, 4000);
        // Silence with the throttle still open ties the later bang to the release.
        EXPECT_FALSE(source.isPlaying(player.explosion));
        ground.play("release Accel");
        EXPECT_EQ(source.isPlaying(player.explosion), each.bangs);
    }
}

} // namespace
} // namespace kickstand
