/*
 * Backs up and restores the wallet through the garage's own windows, and checks that a bad or
 * absent backup leaves the coins alone. BackupGarage loads the scene with 12 500 coins. Its store
 * helper writes user data straight to the same account, past the game's own checks, so that a
 * restore can meet content the game would not write. A successful restore reloads the garage,
 * while a failed one leaves the window open with a status text.
 */
#include "content/game_content.h"
#include "drive/driver.h"
#include "online/cloud/backend.h"
#include "online/cloud/coin_backup.h"
#include "platform/system/temporary_folder.h"
#include "server/server.h"
#include "shared/keys.h"
#include "shared/scenes.h"
#include "support/test_world.h"

#include <algorithm>
#include <regex>

namespace kickstand {
namespace {

/// The real garage of a returning player, and a server of its own that answers within the frame.
struct BackupGarage : TestWorld {
    drive::Driver driver{*this};

    explicit BackupGarage(const std::string& profile, ServerLink server = linkToServer("", ""))
        : TestWorld(gameContent(), {.profile = profile, .server = (server.waitsForAnswers = true, server)}) {
        // The preferences are written before the scene loads, so the garage starts with them.
        prefs().setInt("newplayergarages", 1);
        prefs().setInt("firstmoped", 1);
        prefs().setInt(keys::coins, 12'500);
        loadScene(SceneIndex::Garage);
        runFrames(2);
    }

    void play(std::string_view script) { driver.run(script); }
    std::string value(std::string_view name) { return driver.value(name); }

    /// Stores user data for this install's backup account, as another copy of the game might have.
    void store(const UserData& data) {
        // Dereferenced without a check, so store needs a garage that can authenticate.
        const Identity& identity = *backendOf(*this).authenticate();
        Behaviour& listener = create("listener").add<Behaviour>();
        // The answer's callback holds data by reference. The frames below must therefore run
        // before store returns, and they cover both the sign-in and the update that follows it.
        cloud().signIn(
            identity.userName + identity.userId,
            {listener, [&](const CloudSession& session) { cloud().updateUserData(session, data, {}, {}); }},
            {});
        runFrames(3);
    }
};

constexpr std::string_view kOpenBackup = "tap openshopmenu \n tap opencoinbackup \n";

TEST(CoinBackup, BacksUpSurvivesACareerResetAndRestores) {
    const TemporaryFolder profile;
    BackupGarage garage(profile.path());
    std::vector<std::string> logged;
    // Set before the first tap, so that the sign-in, the backup and the restore are all on record
    // for the checks at the end.
    garage.log().listener = [&](LogLevel, std::string_view line) { logged.emplace_back(line); };
    garage.play("tap openshopmenu");
    garage.find("rankingbutton").get<LeaderboardManager>().email =
        "ggg"; // as if the shop had opened on its own
    garage.play("tap opencoinbackup");
    // A search from the end limited to position 0 is a prefix test; the number after the # is left
    // open.
    EXPECT_EQ(garage.value("text:backupaccount").rfind("Signed in as Rider #", 0), 0);
    garage.play("tap backupcoins \n wait 0.1 \n expect text:backupstatus == \"Backed up: 12 500 coins\"");

    // An unlock made before the reset shows below that a restore brings back coins, not bikes.
    garage.prefs().setInt("unlocked5", 1);
    garage.play(
        "tap \"restoremenuopen close\" \n tap \"shopmenu close\" \n tap opensettings \n tap erasecareer \n"
        "tap resetcareer \n tap closeprivacy \n wait 0.2");
    EXPECT_EQ(garage.prefs().getInt(keys::coins), 0);

    garage.play(kOpenBackup);
    garage.play("tap restorecoins \n wait 0.2");
    EXPECT_EQ(garage.prefs().getInt(keys::coins), 12'500);
    EXPECT_EQ(garage.value("text:coins"), "12 500") << "the garage was loaded afresh";
    EXPECT_TRUE(garage.prefs().has("unlocked17") && garage.prefs().has("unlockedmaa9"));
    EXPECT_EQ(garage.prefs().getInt("unlocked5"), 0);

    const std::string secret = garage.cloud().authenticate()->secret;
    const std::regex token(R"(\d+\.\d+\.[0-9a-f]{64})");
    // Proves that the log did catch the backup's data. Without it, the loop below would also pass
    // on an empty log.
    EXPECT_TRUE(
        std::ranges::any_of(logged, [](const std::string& line) { return line == "    coins == 12500"; }));
    for (const std::string& line : logged)
        EXPECT_TRUE(line.find(secret) == line.npos && !std::regex_search(line, token)) << line;
}

TEST(CoinBackup, ARestoreOfNothingOrNonsenseChangesNothing) {
    // No coins entry means that there is no backup, whereas an entry that cannot be read as a
    // valid amount counts as a failure to try again later.
    struct Case {
        UserData stored;
        std::string_view status;
    };
    const Case cases[] = {
        {{}, "There is no backup to restore yet"},
        {{{"paint", "7"}}, "There is no backup to restore yet"}, // no coins: the wallet must not empty
        {{{"coins", "lots"}}, "Try again later"},
        {{{"coins", "-5"}}, "Try again later"},
        {{{"coins", "99999999999"}}, "Try again later"},
    };
    for (const Case& test : cases) {
        // A new profile and garage for each case, so that no earlier backup or status carries
        // over.
        const TemporaryFolder profile;
        BackupGarage garage(profile.path());
        garage.store(test.stored);
        garage.play(kOpenBackup);
        garage.play("tap restorecoins \n wait 0.1");
        EXPECT_EQ(garage.prefs().getInt(keys::coins), 12'500);
        EXPECT_EQ(garage.value("text:backupstatus"), test.status);
        // A reload would have closed this window.
        EXPECT_EQ(garage.value("onscreen:restoremenuopen"), "1") << "the garage was not reloaded";
    }
}

TEST(CoinBackup, WithoutAServerTheWindowSaysSoAndTheCoinsStay) {
    const TemporaryFolder profile;
    BackupGarage garage(profile.path(), {});
    garage.play(kOpenBackup);
    for (const char* button : {"backupcoins", "restorecoins"}) {
        garage.play(joined("tap ", button, " \n wait 0.1"));
        EXPECT_EQ(garage.value("text:backupstatus"), "Try again later");
        EXPECT_EQ(garage.prefs().getInt(keys::coins), 12'500);
    }
}

TEST(CoinBackup, StoredCoinsAreWholeNumbersThatAWalletHolds) {
    EXPECT_EQ(readCoins("12500"), 12'500);
    EXPECT_EQ(readCoins("0"), 0);
    // The whole text must be digits: spaces, signs, exponents and separators are refused.
    // 2147483648 is one more than a 32-bit int holds.
    for (std::string_view nonsense : {"", " 1", "1 ", "+1", "-1", "1e3", "2147483648", "12,5"})
        EXPECT_EQ(readCoins(nonsense), std::nullopt) << nonsense;
}

} // namespace
} // namespace kickstand
