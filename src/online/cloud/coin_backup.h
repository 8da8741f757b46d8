// The platform sign-in, under which the cloud keeps a copy of the coins (CloudAccount makes the copy).
#pragma once

#include "platform/core/behaviour.h"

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

/// The whole number in a stored coin total: digits only, at most what an int holds.
std::optional<int> readCoins(std::string_view text);

} // namespace kickstand
