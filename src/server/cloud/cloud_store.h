#pragma once

#include "platform/cloud/cloud.h"
#include "platform/prefs/database.h"

namespace kickstand {

using AccountId = std::int64_t;

/// Accounts, their data, their statistics and the analytics events, in one SQLite file. A change is in the
/// file when its call returns. For one thread at a time.
class CloudStore {
public:
    /// ":memory:" keeps nothing.
    explicit CloudStore(const std::string& path);

    /// The account with that hash of its credentials; a new one if there is none.
    AccountId accountFor(std::string_view credentialsHash);

    void setDisplayName(AccountId account, std::string_view name);

    /// Keeps the account's highest value in that version of the list. Of equal values the earlier ranks
    /// higher.
    void postValue(AccountId account, std::string_view statistic, int version, int value);
    Leaderboard leaderboard(std::string_view statistic, int version, int start, int count);

    /// Adds or replaces all of the entries, or none.
    void writeData(AccountId account, const UserData& entries);
    UserData readData(AccountId account);

    /// Only the latest events are kept.
    void addEvent(AccountId account, std::int64_t time, std::string_view name, std::string_view parameters);

private:
    Database database_;
};

} // namespace kickstand
