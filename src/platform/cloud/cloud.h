#pragma once

#include "platform/cloud/identity.h"
#include "platform/cloud/server_link.h"
#include "platform/core/callback.h"

#include <map>
#include <memory>
#include <variant>

namespace kickstand {

/// The right to act for one account, for a while.
struct CloudSession {
    std::string token;
};

struct Leaderboard {
    struct Entry {
        std::string displayName; ///< Empty if the player never set one.
        int value = 0;
    };

    int version = 0; ///< Changes when the list starts afresh.
    std::vector<Entry> entries;
};

using UserData = std::map<std::string, std::string>;
using EventParameters = std::map<std::string, std::variant<int, std::string>>;

/// Gets a line that says what went wrong.
using CloudFailure = Callback<std::string>;

/// The client of the cloud backend (docs/PROTOCOL.md). Requests go out in order on a worker thread, and each
/// is answered through exactly one of its two callbacks at the start of a later frame.
class Cloud {
public:
    Cloud(const ServerLink& server, const std::string& profile, Log& log);
    ~Cloud();

    /// The platform's own sign-in. Null, with a line in the log, if this install's identity cannot be had.
    const Identity* authenticate();

    void setTitle(std::string title) { title_ = std::move(title); }

    /// An account is the identifier together with this install's secret; it is created if it is missing.
    void signIn(const std::string& identifier, Callback<CloudSession> done, CloudFailure failed);

    void setDisplayName(const CloudSession& session, const std::string& name, Callback<> done,
                        CloudFailure failed);

    /// The server keeps the highest value that the account has posted.
    void updateStatistic(const CloudSession& session, const std::string& name, int value, Callback<> done,
                         CloudFailure failed);
    void readLeaderboard(const CloudSession& session, const std::string& name, int start, int count,
                         Callback<Leaderboard> done, CloudFailure failed);

    void updateUserData(const CloudSession& session, const UserData& entries, Callback<> done,
                        CloudFailure failed);
    void readUserData(const CloudSession& session, Callback<UserData> done, CloudFailure failed);

    /// An analytics event. Nobody hears whether it arrived.
    void sendEvent(const std::string& name, const EventParameters& parameters);

    /// Calls back for the answers that have come.
    void deliver();

private:
    class Courier;

    Courier& courier();

    ServerLink server_;
    std::string profile_;
    Log& log_;
    std::string title_;
    std::unique_ptr<Identity> identity_;
    std::unique_ptr<Courier> courier_; ///< Made for the first request.
};

} // namespace kickstand
