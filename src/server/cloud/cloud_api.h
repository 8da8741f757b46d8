#pragma once

#include "platform/cloud/http_poster.h"
#include "server/cloud/cloud_store.h"

#include <nlohmann/json_fwd.hpp>

namespace kickstand {

inline constexpr std::size_t kLargestRequest = 16 * 1024;

/// The calls of the cloud protocol (docs/PROTOCOL.md), apart from how they travel. Any thread may call it.
class CloudApi {
public:
    /// `now` gives seconds since 1970.
    CloudApi(const std::string& databasePath, std::function<std::int64_t()> now);

    /// Whatever the bytes, the answer is JSON; a request that is refused changes nothing.
    HttpReply handle(std::string_view call, std::string_view token, std::string_view body);

    static HttpReply refusal(int status, std::string_view reason);

private:
    using Json = nlohmann::json;

    Json signIn(const Json& request);
    Json setDisplayName(AccountId account, const Json& request);
    Json postStatistic(AccountId account, const Json& request);
    Json readLeaderboard(AccountId account, const Json& request);
    Json writeData(AccountId account, const Json& request);
    Json readData(AccountId account, const Json& request);
    Json addEvent(AccountId account, const Json& request);

    Json dispatch(std::string_view call, std::string_view token, std::string_view body);
    std::string tokenFor(AccountId account, std::int64_t expiry) const;
    AccountId accountOf(std::string_view token) const;
    int versionOf(std::string_view statistic) const;

    std::function<std::int64_t()> now_;
    std::string tokenKey_; ///< Signs the tokens, which therefore end with the process.
    std::mutex mutex_;
    CloudStore store_;
};

} // namespace kickstand
