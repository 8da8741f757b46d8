// The cloud copy of the coins, filed under the player's platform sign-in.
#pragma once

#include "platform/cloud/cloud.h"

#include <optional>

namespace kickstand {

/// On "rankingbutton": signs the player in with the platform, and keeps who they are.
class LeaderboardManager : public Behaviour {
public:
    static constexpr std::size_t kShortestIdentifier = 4;

    std::string email = "ggg";  ///< The backend identifier of the cloud copy: user name and then user id.
    std::string myname = "wtf"; ///< The platform's user name.

    bool isSignedIn() const { return email.size() >= kShortestIdentifier; }

    /// "Sign in before buying": the platform's sign-in, and then the coin shop.
    void kirjaaennenostoo();
};

/// On "cloud": backs the coins up to the cloud and brings them back. A restore replaces the wallet, locks
/// the unlock flags again and reloads the garage.
class CoinBackup : public Behaviour {
public:
    /// How the latest backup or restore went, for the window that started it.
    enum class Standing { Idle, Working, BackedUp, NothingStored, Failed };

    std::string email = "0"; ///< The identifier of the latest sign-in.
    std::string coins = "0"; ///< The amount that the cloud copy holds, as far as this game knows.

    Standing standing() const { return standing_; }

    /// "Register to the cloud and save": backs the coins up.
    void reggauspilveenjatallennus();

    /// "Log in to the cloud and load": restores them.
    void loginpilveenjalataus();

    void OnLoginSuccess(const CloudSession& session);
    void OnLoginSuccess2(const CloudSession& session);
    void OnLoginFailure(const std::string& error);

    void tallennarahat(); ///< "Save the money".
    void lataarahat();    ///< "Load the money".

private:
    bool signIn(void (CoinBackup::*succeeded)(const CloudSession&));
    void restore(const UserData& data);
    void fail(std::string_view line, const std::string& error);

    CloudSession session_;
    Standing standing_ = Standing::Idle;
};

/// The whole number in a stored coin total: digits only, at most what an int holds.
std::optional<int> readCoins(std::string_view text);

} // namespace kickstand
