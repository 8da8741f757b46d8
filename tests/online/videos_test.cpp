/*
 * Checks what a rewarded video gives in the garage, at the gas refill and at the resume button,
 * and what happens when it is skipped, fails or is not available. Most tests put HeldVideos in
 * place of the built-in reel: it accepts a video and never ends it, so the test picks the outcome
 * with endVideo. Others let the real reel play through, or call the result handler directly.
 * Rewards are read back mainly from the stored preferences.
 */
#include "content/game_content.h"
#include "drive/driver.h"
#include "garage/bike_record.h"
#include "garage/garage_controller.h"
#include "modes/pause_menu.h"
#include "online/video_reel.h"
#include "online/videos.h"
#include "platform/ui/text.h"
#include "shared/scenes.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

/// A video service whose videos end when the test says so.
class HeldVideos : public VideoProvider {
public:
    bool ready = true;
    int shown = 0;

    bool isReady(const std::string&) override { return ready; }
    // Counts the request and reports success. Nothing ends the video from here, so it stays on
    // until endVideo is called.
    bool show(const std::string&) override { return ++shown, true; }
};

/// The real garage of a returning player with a worn starter bike, and a video service the test answers.
struct VideoGarage : TestWorld {
    // Not owned: the service belongs to the adverts once it is set. It stays null with the
    // built-in reel, so such a test must not use it.
    HeldVideos* videos = nullptr;
    drive::Driver driver{*this};

    explicit VideoGarage(bool builtIn = false) : TestWorld(gameContent(), {.date = Date{2026, 6, 1}}) {
        if (!builtIn) {
            auto held = std::make_unique<HeldVideos>();
            videos = held.get();
            adverts().setVideoProvider(std::move(held));
        }
        // The preferences and the worn bike are stored before the scene loads, so that the garage
        // starts with them.
        prefs().setInt("newplayergarages", 1);
        prefs().setInt("firstmoped", 1);
        prefs().setInt(keys::selectedModel, 1);
        GarageBikeRecord bike = GarageBikeRecord::fromShop(1);
        // Slot 0 is worn to 40 and slot 2 is at 0, the two values that the repair tests watch.
        bike.conditions = {40, 100, 0, 100, 100, 100, 100};
        bike.saveInUse(prefs());
        loadScene(SceneIndex::Garage);
        runFrames(2);
    }

    void play(std::string_view script) { driver.run(script); }
    rendercamera& garage() { return find("renderplace").get<rendercamera>(); }
    int condition(PartSlot slot) { return prefs().getInt(keys::partCondition(slot)); }
};

TEST(RewardedVideos, OnlyAFinishedVideoGrantsItsReward) {
    // Each outcome gets a fresh garage, so a reward from one round cannot hide a missing one in
    // the next.
    for (const VideoResult result : {VideoResult::Skipped, VideoResult::Failed, VideoResult::Finished}) {
        const bool earns = result == VideoResult::Finished;
        VideoGarage garage;
        garage.garage().lataaosienkunnot();
        garage.play("tap repairbike");
        garage.adverts().endVideo(result);
        garage.runFrames(1);
        EXPECT_EQ(garage.condition(PartSlot(2)), earns ? 100 : 0);
        EXPECT_EQ(garage.condition(PartSlot(0)), earns ? 100 : 40);
        EXPECT_EQ(garage.garage().osankunto[2], earns ? 100 : 0) << "the garage shows what is stored";

        garage.play("tap garagevideo");
        garage.adverts().endVideo(result);
        EXPECT_EQ(garage.prefs().getInt(keys::coins), earns ? kGarageVideoCoins : 0);
        // Two videos have run by now, yet the count is at most 1: the repair video does not add to
        // it, the coin video does.
        EXPECT_EQ(garage.prefs().getInt(kVideosWatchedKey), earns ? 1 : 0);
        EXPECT_EQ(garage.videos->shown, 2);
    }
}

TEST(RewardedVideos, TheGarageOffersThreeCoinVideosCountedWithTheBonusBikeOnes) {
    VideoGarage garage;
    garage.create("videobikepreviewtext").add<Text>();
    // The first of the three counted videos is a bonus bike one, reported straight to its handler.
    // It adds to the count but pays no coins and never reaches the service.
    garage.find("videoads").get<RewardedVideoButton>().HandleShowResult3(VideoResult::Finished);
    for (int watched = 2; watched <= 3; ++watched) {
        garage.play("tap garagevideo");
        garage.adverts().endVideo(VideoResult::Finished);
        garage.runFrames(1);
    }
    EXPECT_EQ(garage.prefs().getInt(kVideosWatchedKey), 3);
    // Only the two garage videos paid. The text 40000 below means 20000 for each.
    EXPECT_EQ(garage.prefs().getInt(keys::coins), 2 * kGarageVideoCoins);
    EXPECT_EQ(garage.driver.value("text:coins"), "40000");
    EXPECT_EQ(garage.driver.value("onscreen:garagevideo"), "0");
    // After the third video the offer is moved far off the screen rather than destroyed, which is
    // why it can be brought back below.
    EXPECT_GT(garage.find("garageads2").localPosition().x, 9000);

    garage.videos->ready = false; // a service that has nothing: the offer says so, and grants nothing
    garage.play("tap openshopmenu");
    garage.find("garageads2").setLocalPosition({});
    garage.play("tap garageads2 \n expect text:garageads2text == \"Try again soon\"");
    // Still the two videos from the loop, since a service that is not ready is never asked to show
    // one.
    EXPECT_EQ(garage.videos->shown, 2);
}

TEST(RewardedVideos, TheTenthBonusVideoUnlocksBikeEighteen) {
    TestWorld world(gameContent());
    auto& videos = world.create("videoads").add<RewardedVideoButton>();
    Text& preview = world.create("videobikepreviewtext").add<Text>();
    // Starts two short of the goal: the ninth video leaves one to watch, the tenth unlocks the
    // bike, and the eleventh still counts but changes nothing else.
    world.prefs().setInt(kVideosWatchedKey, 8);
    const std::pair<std::string_view, int> expected[] = {
        {"Watch\n1 videos\nto unlock", 0}, {"?", 1}, {"?", 1}};
    for (const auto& [text, unlocked] : expected) {
        videos.HandleShowResult3(VideoResult::Finished);
        EXPECT_EQ(preview.text(), text);
        EXPECT_EQ(world.prefs().getInt("unlocked18"), unlocked);
    }
    EXPECT_EQ(world.prefs().getInt(kVideosWatchedKey), 11);
}

TEST(RewardedVideos, TheGasRefillIsGrantedByAVideoOrSaysThatNoneIsReady) {
    for (const bool isOld : {false, true}) {
        TestWorld world(gameContent());
        world.create("restart").add<restart>().isoldnow = isOld;
        world.create("refilltext2").add<Text>();
        auto& videos = world.create("videoads").add<RewardedVideoButton>();
        videos.playrefillvideo();
        EXPECT_EQ(world.find("refilltext2").get<Text>().text(), "Watch video");
        // No provider is set here, so the built-in reel plays, and half a second more than its
        // length lets it finish.
        world.runSeconds(VideoReel::kLength + 0.5f);
        // The refill depends on isoldnow: 5 when it is set, 10 when it is not.
        EXPECT_EQ(world.prefs().getInt(kGasKey), isOld ? 5 : 10);
        EXPECT_EQ(world.sceneIndex(), SceneIndex::Garage);
    }

    TestWorld world(gameContent());
    auto held = std::make_unique<HeldVideos>();
    held->ready = false;
    world.adverts().setVideoProvider(std::move(held));
    Text& caption = world.create("refilltext2").add<Text>();
    auto& videos = world.create("videoads").add<RewardedVideoButton>();
    videos.playrefillvideo(); // without a refill window
    EXPECT_EQ(caption.text(), "Try again later");
    EXPECT_FALSE(world.prefs().has("adsend"));

    // With a refill window the refusal is shown by its third child instead of being left to the
    // caption, so the window needs at least three children. They start inactive to make the change
    // visible.
    const Object window = world.create("refillwindow");
    for (int child = 0; child < 3; ++child)
        window.addChild("part").setActive(false);
    videos.playrefillvideo();
    EXPECT_TRUE(window.child(2).activeSelf());
    EXPECT_EQ(world.prefs().getInt("adsend"), 1);
    // The refusal sets adsend but must not grant any gas.
    EXPECT_EQ(world.prefs().getInt(kGasKey), 0);
}

TEST(RewardedVideos, TheGarageAsksForOneInterstitialOnItsUnit) {
    VideoGarage garage;
    // Compares the whole list, so a second request fails the test just as a wrong unit does.
    EXPECT_EQ(garage.adverts().loadedInterstitials(), std::vector<std::string>{"between-rides"});
}

TEST(ResumeVideoGate, ThreeResumesAreFreeAndThenEachWaitsForAVideo) {
    TestWorld world;
    auto held = std::make_unique<HeldVideos>();
    HeldVideos& videos = *held;
    world.adverts().setVideoProvider(std::move(held));
    auto& gate = world.create("resume").add<ResumeVideoGate>();
    // Stops the clock as a pause does, presses resume and returns the time scale: 1 if the ride
    // went on at once, 0 if it is held for a video.
    const auto press = [&] {
        world.clock().setTimeScale(0);
        gate.playrefillvideo();
        return world.clock().timeScale();
    };

    for (int use = 1; use <= 3; ++use)
        EXPECT_EQ(press(), 1);
    EXPECT_EQ(press(), 0) << "the ride waits for the video";
    // A skipped video lets the ride go on but leaves the count at 3, so the next press has to wait
    // again. A finished one sets the count back to 0.
    world.adverts().endVideo(VideoResult::Skipped);
    EXPECT_EQ(world.clock().timeScale(), 1);
    // Despite its name, this key has counted the free resumes: no video has finished so far.
    EXPECT_EQ(world.prefs().getInt("videooswatched"), 3);

    EXPECT_EQ(press(), 0);
    world.adverts().endVideo(VideoResult::Finished);
    EXPECT_EQ(world.prefs().getInt("videooswatched"), 0);

    // With the free resumes used up and no video to be had, the press must not hold the rider. The
    // count stays at 3, so the gate asks again next time.
    world.prefs().setInt("videooswatched", 3);
    videos.ready = false;
    EXPECT_EQ(press(), 1);
    EXPECT_EQ(world.prefs().getInt("videooswatched"), 3);
    // The fourth and fifth presses. The free ones and the last one showed nothing.
    EXPECT_EQ(videos.shown, 2);
}

TEST(CoinOffer, SellsTheRefillForExactlyItsPrice) {
    // The price is 10,000: exactly that much leaves 0 coins and gives 5 gas, while 9,999 is one
    // short and changes nothing.
    for (const auto& [coins, left, gas] : {std::tuple{10'000, 0, 5}, std::tuple{9'999, 9'999, 0}}) {
        TestWorld world(gameContent());
        world.prefs().setInt(keys::coins, coins);
        world.create("coinoffers").add<coinoffer>().buygas();
        EXPECT_EQ(world.prefs().getInt(keys::coins), left);
        EXPECT_EQ(world.prefs().getInt(kGasKey), gas);
    }
}

TEST(Adverts, PlayOneVideoAtATimeAndTellEachCallerOnce) {
    TestWorld world;
    world.adverts().setVideoProvider(std::make_unique<HeldVideos>());
    Behaviour& listener = world.create("listener").add<Behaviour>();
    std::vector<std::pair<int, VideoResult>> heard;
    const auto caller = [&](int number) {
        // The number is copied because the callback can run after caller has returned, when its
        // parameter is gone. The list outlives the callbacks and is taken by reference.
        return Callback<VideoResult>{listener, [&, number](VideoResult result) {
                                         heard.push_back({number, result});
                                     }};
    };
    world.adverts().showVideo("tips", caller(1));
    EXPECT_FALSE(world.adverts().isVideoReady("tips"));
    // Refused while the first video is showing. Caller 2 hears Failed at once, which puts it ahead
    // of caller 1 in the expected list.
    world.adverts().showVideo("tips", caller(2));
    world.adverts().endVideo(VideoResult::Finished);
    world.adverts().endVideo(VideoResult::Skipped); // nothing is showing
    const std::vector<std::pair<int, VideoResult>> expected = {{2, VideoResult::Failed},
                                                               {1, VideoResult::Finished}};
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(world.adverts().isVideoReady("tips"));
}

TEST(VideoReel, EndsFinishedAfterItsTipsSkippedByItsButtonAndFailedWithItsScene) {
    // Uses the built-in reel, so garage.videos is null in this test.
    VideoGarage garage(true);
    garage.play("tap repairbike \n wait 1 \n tap skipvideo");
    EXPECT_EQ(garage.condition(PartSlot(2)), 0);
    EXPECT_FALSE(garage.tryFind("videoreel(Clone)"));

    garage.clock().setTimeScale(0); // it plays on in a paused game
    garage.play("tap repairbike");
    // Two checks around the end of the reel: half a second before it nothing is repaired, and half
    // a second after it the part is at 100.
    garage.runSeconds(VideoReel::kLength - 0.5f);
    EXPECT_EQ(garage.condition(PartSlot(2)), 0);
    garage.runSeconds(1);
    EXPECT_EQ(garage.condition(PartSlot(2)), 100);
    EXPECT_FALSE(garage.adverts().isShowingVideo());

    garage.clock().setTimeScale(1);
    garage.play("tap garagevideo");
    // Loading a scene takes the running reel away. That has to count as an ending without a
    // reward, or the adverts would stay busy and refuse the next video.
    garage.loadScene(SceneIndex::Garage);
    garage.runFrames(2);
    EXPECT_FALSE(garage.adverts().isShowingVideo());
    EXPECT_EQ(garage.prefs().getInt(keys::coins), 0);
    EXPECT_TRUE(garage.adverts().isVideoReady("")) << "the next one may play";
}

} // namespace
} // namespace kickstand
