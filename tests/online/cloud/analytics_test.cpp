/*
 * Plays the real game against a server kept inside a temporary profile and compares the events
 * that server stored with an exact list. Taps or a direct button click send the events, and
 * events() then reads them back from the server's own database file. Since the whole list is
 * compared in order, a missing, repeated or extra event fails the test.
 */
#include "content/game_content.h"
#include "drive/driver.h"
#include "platform/prefs/database.h"
#include "platform/system/temporary_folder.h"
#include "platform/ui/button.h"
#include "server/server.h"
#include "shared/keys.h"
#include "shared/scenes.h"
#include "support/test_world.h"

#include <filesystem>

namespace kickstand {
namespace {

/// The game with a server of its own in the profile, which takes each event within the frame that sent it.
struct TrackedGame : TestWorld {
    drive::Driver driver{*this};
    std::string profile;

    explicit TrackedGame(const std::string& folder)
        : TestWorld(gameContent(), {.profile = folder,
                                    .server =
                                        [&] {
                                            // The link is changed before it is handed over, hence
                                            // the lambda that is called on the spot. It uses
                                            // folder because the base class is constructed before
                                            // the profile member exists.
                                            ServerLink server = linkToServer("", folder);
                                            server.waitsForAnswers = true;
                                            return server;
                                        }()}),
          profile(folder) {
        prefs().setInt("newplayergarages", 1);
        prefs().setInt("firstmoped", 1);
        prefs().setInt(keys::coins, 4'321);
    }

    /// "name parameters" for each event that the server has kept, oldest first.
    std::vector<std::string> events() const {
        // Opened anew on each call, so the result holds what has been stored up to that moment.
        Database records((std::filesystem::path(profile) / "server" / "cloud.db").string());
        std::vector<std::string> lines;
        for (Rows rows = records.query("SELECT name, parameters FROM events ORDER BY id"); rows.next();)
            lines.push_back(std::string(rows.text(0)) + " " + std::string(rows.text(1)));
        return lines;
    }
};

TEST(Analytics, TheCoinOffersAndTheOtherRankingsTellTheirEvents) {
    const TemporaryFolder folder;
    TrackedGame game(folder.path());
    game.loadScene(SceneIndex::Garage);
    game.runFrames(2);
    // This player has no name yet, so the name has to be saved before the other rankings are
    // tapped.
    game.driver.run(R"(
        tap openrankings
        wait 0.2
        tap savename
        wait 0.2
        tap driftranking
        wait 0.2
        tap endlessranking
        wait 0.2
        tap endoranking
        wait 0.2
        tap "dailyrankingmenu close"
        tap openshopmenu
        tap garageads2
        wait 0.1
        tap skipvideo
        tap opencoinbackup
        tap restorecoins
        wait 0.1
    )");
    // Eleven taps give seven events. The three other rankings share one event name, and each event
    // carries its own name as a parameter with an empty value.
    const std::vector<std::string> expected = {
        R"(rankinglistaan {"rankinglistaan":""})",
        R"(rankinglistaan2 {"rankinglistaan2":""})",
        R"(rankinglistaan2 {"rankinglistaan2":""})",
        R"(rankinglistaan2 {"rankinglistaan2":""})",
        R"(rahaosto1 {"rahaosto1":""})",
        R"(rahaosto3ads {"rahaosto3ads":""})",
        R"(rahaosto2 {"rahaosto2":""})",
    };
    EXPECT_EQ(game.events(), expected);
}

TEST(Analytics, TheVideoAfterARideTellsTheCoinsBeforeItPays) {
    const TemporaryFolder folder;
    TrackedGame game(folder.path());
    game.loadScene(SceneIndex::Town);
    game.runFrames(2);
    // The button shows once a run has ended.
    game.find("gamemenu").child("doublecoins").setActive(true).get<Button>().onClick();
    // One frame is enough, because the link waits for the server's answer.
    game.runFrames(1);
    // 4321 is the wallet as the fixture filled it. An event sent after the payment would carry a
    // larger number.
    const std::vector<std::string> expected = {R"(doublecoins {"coins":4321})"};
    EXPECT_EQ(game.events(), expected);
}

} // namespace
} // namespace kickstand
