/*
 * Moves the coin total between the local prefs and the player's cloud record. Backup and restore
 * share one sign-in path: signIn uses the identifier that LeaderboardManager keeps, and the
 * success callback passed to it decides whether the total is sent or fetched. The session is
 * stored before either request, as both need it. The outcome is left in standing_.
 */
#include "online/coin_backup.h"

#include "online/backend.h"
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

// The end check turns away trailing text: "120" gives 120, while "12a" stops at the "a" and gives
// nothing. A number too large for an int sets the error, and a negative one parses but is then
// refused.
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
    // Nothing separates the two parts: "rider" and "42" give "rider42". CoinBackup signs in with
    // this text, so another order or a separator would give the same player a different
    // identifier.
    email = identity->userName + identity->userId;
    myname = identity->userName;
    find("shopmenu").setLocalPosition(kWindowOpen);
}

void CoinBackup::reggauspilveenjatallennus() {
    signIn(&CoinBackup::OnLoginSuccess);
}

void CoinBackup::loginpilveenjalataus() {
    signIn(&CoinBackup::OnLoginSuccess2);
}

bool CoinBackup::signIn(void (CoinBackup::*succeeded)(const CloudSession&)) {
    email = find<LeaderboardManager>("rankingbutton").email;
    // An identifier that is too short, such as the initial "ggg", sends no request and leaves
    // standing_ as it was.
    if (email.size() < LeaderboardManager::kShortestIdentifier)
        return false;
    // Set before the request goes out, so that Working cannot overwrite the result of a callback.
    standing_ = Standing::Working;
    backendOf(world()).signIn(email, {*this, succeeded}, {*this, &CoinBackup::OnLoginFailure});
    return true;
}

void CoinBackup::OnLoginSuccess(const CloudSession& session) {
    log().info("Signed in to the backend.");
    session_ = session;
    tallennarahat();
}

void CoinBackup::OnLoginSuccess2(const CloudSession& session) {
    log().info("Signed in to the backend.");
    session_ = session;
    lataarahat();
}

void CoinBackup::OnLoginFailure(const std::string& error) {
    log().warning("Backend sign-in failed.");
    fail("Here's some debug information:", error);
}

void CoinBackup::fail(std::string_view line, const std::string& error) {
    log().error(joined(line, " ", error));
    standing_ = Standing::Failed;
}

void CoinBackup::tallennarahat() {
    const std::string total = std::to_string(prefs().getInt(keys::coins));
    // Keeps its own copy of the total: the wallet may change before the reply, and coins must show
    // the amount that was sent.
    const auto saved = [this, total] {
        log().info("Successfully updated user data");
        coins = total;
        standing_ = Standing::BackedUp;
    };
    const auto failed = [this](const std::string& error) { fail("Got error setting user data", error); };
    backendOf(world()).updateUserData(session_, {{std::string(kCoinsEntry), total}}, {*this, saved},
                                      {*this, failed});
}

void CoinBackup::lataarahat() {
    const auto failed = [this](const std::string& error) { fail("Got error retrieving user data:", error); };
    backendOf(world()).readUserData(session_, {*this, &CoinBackup::restore}, {*this, failed});
}

// A copy without coins changes nothing: writing 0 for it would empty the wallet.
void CoinBackup::restore(const UserData& data) {
    log().info("Got user data:");
    if (data.empty()) {
        log().info("No user data available");
        standing_ = Standing::NothingStored;
        return;
    }
    for (const auto& [key, value] : data)
        log().info(joined("    ", key, " == ", value));

    const auto stored = data.find(std::string(kCoinsEntry));
    if (stored == data.end()) {
        standing_ = Standing::NothingStored;
        return;
    }
    coins = stored->second;
    const std::optional<int> total = readCoins(coins);
    if (!total) {
        fail("The stored coins are not a coin total:", coins);
        return;
    }

    // Reached only with a valid total, so an unreadable copy leaves both the wallet and the unlock
    // flags, "unlocked1" to "unlocked17" and "unlockedmaa1" to "unlockedmaa9", untouched.
    prefs().setInt(keys::coins, *total);
    for (int model = 1; model <= kLockedModels; ++model)
        prefs().setInt(joined("unlocked", model), 0);
    for (int number = 1; number <= kLockedWorlds; ++number)
        prefs().setInt(joined("unlockedmaa", number), 0);
    standing_ = Standing::Idle;
    loadScene(SceneIndex::Garage);
}

} // namespace kickstand
