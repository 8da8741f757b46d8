/*
 * Links the player's platform sign-in to a cloud copy of the coin total, and makes or restores
 * that copy. LeaderboardManager must sign in first, as its email is the identifier under which
 * CloudAccount opens a session. signInForCopy() then leads to tallennarahat(), which writes the
 * total, or to lataarahat(), whose answer restoreCoins() checks and puts in the prefs. coinCopy_
 * records how the run went, and a request that fails ends in Failed.
 */
#include "online/cloud/coin_backup.h"

#include "online/cloud/backend.h"
#include "online/cloud/cloud_account.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "shared/keys.h"
#include "shared/scenes.h"

#include <charconv>

namespace kickstand {
namespace {

constexpr std::string_view kCoinsEntry = "coins";
constexpr int kLockedModels = 17;
constexpr int kLockedWorlds = 9;
constexpr Vec3 kWindowOpen{0, 0, 0};

} // namespace

// from_chars reports where it stopped, so trailing text is caught: "1500" gives 1500, while "12a"
// stops early, "-5" is negative and "3000000000" overflows an int, and these three give nothing.
std::optional<int> readCoins(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

void LeaderboardManager::kirjaaennenostoo() {
    const Identity* identity = backendOf(world()).authenticate();
    if (!identity) {
        log().info("Authentication failed");
        return;
    }
    log().info(joined("Authentication successful", identity->userName, identity->userId));
    // User name and id run together, "rider" and "42" to "rider42". The copy is filed under this
    // text, so another order would look for it under a different account.
    email = identity->userName + identity->userId;
    myname = identity->userName;
    find("shopmenu").setLocalPosition(kWindowOpen);
}

void CloudAccount::reggauspilveenjatallennus() {
    signInForCopy(&CloudAccount::OnLoginSuccess);
}

void CloudAccount::loginpilveenjalataus() {
    signInForCopy(&CloudAccount::OnLoginSuccess2);
}

// Without a platform sign-in there is no copy to make or read. A failure leaves the rankings as they are.
void CloudAccount::signInForCopy(void (CloudAccount::*succeeded)()) {
    email = find<LeaderboardManager>("rankingbutton").email;
    // The initial "ggg" has three characters, below the minimum of four, so the run stops here and
    // coinCopy_ keeps its earlier value.
    if (email.size() < LeaderboardManager::kShortestIdentifier)
        return;
    coinCopy_ = CoinCopy::Working;
    const auto signedIn = [this, succeeded](const CloudSession& session) {
        session_ = session;
        log().info("Signed in to the backend.");
        (this->*succeeded)();
    };
    const auto failed = [this](const std::string& report) {
        logSignInFailure(report);
        coinCopy_ = CoinCopy::Failed;
    };
    backendOf(world()).signIn(email, {*this, signedIn}, {*this, failed});
}

void CloudAccount::OnLoginSuccess() {
    tallennarahat();
}

void CloudAccount::OnLoginSuccess2() {
    lataarahat();
}

void CloudAccount::copyFailed(std::string_view line, const std::string& report) {
    log().error(joined(line, " ", report));
    coinCopy_ = CoinCopy::Failed;
}

void CloudAccount::tallennarahat() {
    // Taken once: `coins` then shows what was sent, even if the wallet changes before the answer.
    const std::string total = std::to_string(prefs().getInt(keys::coins));
    const auto saved = [this, total] {
        log().info("Successfully updated user data");
        coins = total;
        coinCopy_ = CoinCopy::BackedUp;
    };
    const auto failed = [this](const std::string& report) {
        copyFailed("Got error setting user data", report);
    };
    backendOf(world()).updateUserData(session_, {{std::string(kCoinsEntry), total}}, {*this, saved},
                                      {*this, failed});
}

void CloudAccount::lataarahat() {
    const auto failed = [this](const std::string& report) {
        copyFailed("Got error retrieving user data:", report);
    };
    backendOf(world()).readUserData(session_, {*this, &CloudAccount::restoreCoins}, {*this, failed});
}

// A copy without coins changes nothing: writing 0 for it would empty the wallet.
void CloudAccount::restoreCoins(const UserData& data) {
    log().info("Got user data:");
    if (data.empty()) {
        log().info("No user data available");
        coinCopy_ = CoinCopy::NothingStored;
        return;
    }
    for (const auto& [key, value] : data)
        log().info(joined("    ", key, " == ", value));

    const auto stored = data.find(std::string(kCoinsEntry));
    if (stored == data.end()) {
        coinCopy_ = CoinCopy::NothingStored;
        return;
    }
    coins = stored->second;
    const std::optional<int> total = readCoins(coins);
    if (!total) {
        copyFailed("The stored coins are not a coin total:", coins);
        return;
    }

    // The stored total replaces the wallet: 1500 stored over 200 held gives 1500, not 1700.
    prefs().setInt(keys::coins, *total);
    // Without these resets a player could back up, spend the coins on unlocks, restore them, and
    // keep both.
    for (int model = 1; model <= kLockedModels; ++model)
        prefs().setInt(joined("unlocked", model), 0);
    for (int number = 1; number <= kLockedWorlds; ++number)
        prefs().setInt(joined("unlockedmaa", number), 0);
    coinCopy_ = CoinCopy::Idle;
    loadScene(SceneIndex::Garage);
}

} // namespace kickstand
