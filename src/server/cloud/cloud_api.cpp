/*
 * Answers the calls of the cloud protocol by checking the request, using the store and wrapping
 * the outcome in JSON. handle passes everything to dispatch, which finds the member function for
 * the call, takes the account from the token, parses the body and holds the mutex while the
 * function runs. The field helpers throw a Refusal for bad input, which handle turns into an error
 * reply; other exceptions pass on to its caller. Signing in needs no token and takes the lock
 * itself.
 */
#include "server/cloud/cloud_api.h"

#include "platform/cloud/secrets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cinttypes>

namespace kickstand {

using nlohmann::json;

namespace {

constexpr std::int64_t kTokenLife = 60 * 60; ///< Seconds.
constexpr std::int64_t kDay = 24 * 60 * 60;

// Texts are measured in bytes.
constexpr std::size_t kLongestName = 128;
constexpr std::size_t kShortestSecret = 32;
constexpr std::size_t kLongestValue = 1024;
constexpr std::size_t kMostEntries = 32; ///< Of an account's data, and of an event's parameters.
constexpr int kLongestPage = 100;
constexpr int kFurthestStart = 10'000;
constexpr int kDeepestNesting = 3;

struct Statistic {
    std::string_view name;
    bool daily = false; ///< Starts afresh at midnight UTC.
};

constexpr Statistic kStatistics[] = {
    {"wheelierecord"}, {"driftscore"}, {"endorecord"}, {"endlessrecord2a", true}, {"time8"}};

// Thrown by the helpers and caught in handle. It does not derive from std::exception, so a handler
// for that type would not catch it.
struct Refusal {
    int status;
    std::string reason;
};

json parseObject(std::string_view body) {
    if (body.size() > kLargestRequest)
        throw Refusal{413, "the request is too large"};
    // The parser calls this as it reads, so a body nested too deeply is dropped on the way, before
    // the whole of it has been built.
    const auto shallow = [](int depth, json::parse_event_t, json&) {
        return depth <= kDeepestNesting ? true : throw Refusal{400, "the request is nested too deeply"};
    };
    // The last argument turns off parse exceptions: malformed text gives a discarded value, which
    // the next test refuses together with arrays and bare values.
    json request = json::parse(body, shallow, false);
    if (!request.is_object())
        throw Refusal{400, "the request must be a JSON object in UTF-8"};
    return request;
}

const json& field(const json& request, const char* name) {
    // Reading a missing key from a const object is undefined behaviour, so this test must come
    // first. The reference returned points into the request, which has to outlive it.
    if (!request.contains(name))
        throw Refusal{400, fmt::format("\"{}\" is missing", name)};
    return request[name];
}

std::string checkedText(const json& value, std::string_view what, std::size_t shortest, std::size_t longest) {
    const std::string* text = value.get_ptr<const std::string*>();
    // The byte is taken as unsigned because, where char is signed, the bytes of a non-ASCII UTF-8
    // letter would be negative and count as control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7f; };
    if (!text || text->size() < shortest || text->size() > longest || std::ranges::any_of(*text, isControl))
        throw Refusal{400, fmt::format("\"{}\" must be one line of {} to {} bytes", what, shortest, longest)};
    return *text;
}

std::string textField(const json& request, const char* name, std::size_t shortest = 1) {
    return checkedText(field(request, name), name, shortest, kLongestName);
}

int integerField(const json& request, const char* name, int low, int high) {
    const json& value = field(request, name);
    // Compared as a double, so that 3000000000 is refused before the conversion to int could
    // change it. Every 32-bit integer is exact in a double. A value written as 1.0 is refused too,
    // since it is not stored as an integer.
    if (!value.is_number_integer() || value.get<double>() < low || value.get<double>() > high)
        throw Refusal{400, fmt::format("\"{}\" must be a whole number from {} to {}", name, low, high)};
    return value;
}

// Checks the number of entries and their keys only. The values are left to the callers, whose
// rules for them differ.
const json& entriesField(const json& request, const char* name) {
    const json& entries = field(request, name);
    if (!entries.is_object() || entries.size() > kMostEntries)
        throw Refusal{400, fmt::format("\"{}\" must be an object of at most {} entries", name, kMostEntries)};
    for (const auto& entry : entries.items())
        checkedText(entry.key(), "key", 1, kLongestName);
    return entries;
}

} // namespace

CloudApi::CloudApi(const std::string& databasePath, std::function<std::int64_t()> now)
    : now_(std::move(now)), tokenKey_(randomHex(32)), store_(databasePath) {}

HttpReply CloudApi::refusal(int status, std::string_view reason) {
    return {status, json{{"ok", false}, {"error", reason}}.dump()};
}

HttpReply CloudApi::handle(std::string_view call, std::string_view token, std::string_view body) {
    try {
        json answer = dispatch(call, token, body);
        // Calls with nothing to report return a null value, which becomes an object on this
        // assignment, so their answer is just {"ok":true}.
        answer["ok"] = true;
        return {200, answer.dump()};
    } catch (const Refusal& refused) {
        return refusal(refused.status, refused.reason);
    }
}

json CloudApi::dispatch(std::string_view call, std::string_view token, std::string_view body) {
    struct Call {
        std::string_view name;
        json (CloudApi::*answer)(AccountId, const json&);
    };
    static constexpr Call kCalls[] = {
        {"display-name", &CloudApi::setDisplayName}, {"statistic", &CloudApi::postStatistic},
        {"leaderboard", &CloudApi::readLeaderboard}, {"write-data", &CloudApi::writeData},
        {"read-data", &CloudApi::readData},          {"event", &CloudApi::addEvent},
    };
    if (call == "sign-in")
        return signIn(parseObject(body));

    const auto known = std::ranges::find(kCalls, call, &Call::name);
    if (known == std::end(kCalls))
        throw Refusal{404, "there is no such call"};
    // The token is checked before the body is parsed, so a caller who is not signed in costs no
    // parsing. The lock comes last and covers the work on the store, not the parsing.
    const AccountId account = accountOf(token);
    const json request = parseObject(body);
    const std::lock_guard lock(mutex_);
    return (this->*known->answer)(account, request);
}

// The secret is 256 random bits rather than a password, so a fast hash is as good as a slow one.
json CloudApi::signIn(const json& request) {
    // The newlines keep the three parts apart: textField refuses control characters, so no part
    // can contain one, and two different sets of parts cannot run together into the same text.
    const std::string hash =
        hashHex(fmt::format("{}\n{}\n{}", textField(request, "title", 0), textField(request, "identifier", 0),
                            textField(request, "secret", kShortestSecret)));
    const std::lock_guard lock(mutex_);
    return {{"token", tokenFor(store_.accountFor(hash), now_() + kTokenLife)}, {"expiresIn", kTokenLife}};
}

std::string CloudApi::tokenFor(AccountId account, std::int64_t expiry) const {
    // For account 42 at second 1000 the claim is "42.4600", and the token adds a dot and the keyed
    // hash of that claim.
    const std::string claim = fmt::format("{}.{}", account, expiry);
    return claim + '.' + hashHex(claim, tokenKey_);
}

AccountId CloudApi::accountOf(std::string_view token) const {
    AccountId account = 0;
    std::int64_t expiry = 0;
    const bool readable =
        std::sscanf(std::string(token).c_str(), "%18" SCNd64 ".%18" SCNd64, &account, &expiry) == 2;
    // The scanned numbers count only if the token rebuilt from them equals the one received, so
    // leading zeros or trailing text fail as well. A token is already expired in the second named
    // by its expiry.
    if (!readable || !sameSecret(token, tokenFor(account, expiry)) || expiry <= now_())
        throw Refusal{401, "the token is missing, not valid or expired: sign in"};
    return account;
}

int CloudApi::versionOf(std::string_view statistic) const {
    const auto known = std::ranges::find(kStatistics, statistic, &Statistic::name);
    if (known == std::end(kStatistics))
        throw Refusal{404, "there is no such statistic"};
    // A daily statistic uses the number of whole days since 1970 as its version: second 86399
    // gives 0 and second 86400 gives 1, which starts a new board. The others stay at version 0.
    return known->daily ? int(now_() / kDay) : 0;
}

json CloudApi::setDisplayName(AccountId account, const json& request) {
    store_.setDisplayName(account, textField(request, "name", 0));
    return {};
}

json CloudApi::postStatistic(AccountId account, const json& request) {
    const std::string name = textField(request, "name");
    const int value = integerField(request, "value", INT32_MIN, INT32_MAX);
    store_.postValue(account, name, versionOf(name), value);
    return {};
}

// The account is not used, as the page is the same for whoever asks.
json CloudApi::readLeaderboard(AccountId, const json& request) {
    const std::string name = textField(request, "name");
    const int start = integerField(request, "start", 0, kFurthestStart);
    const int count = integerField(request, "count", 1, kLongestPage);
    const Leaderboard board = store_.leaderboard(name, versionOf(name), start, count);

    // Starting with an explicit array makes an empty page come out as [] and not as null.
    json answer = {{"version", board.version}, {"entries", json::array()}};
    for (const Leaderboard::Entry& entry : board.entries) {
        json& row = answer["entries"].emplace_back();
        row["name"] = entry.displayName;
        row["value"] = entry.value;
    }
    return answer;
}

json CloudApi::writeData(AccountId account, const json& request) {
    UserData written;
    // All values are checked before anything is stored, so one bad value refuses the whole write.
    for (const auto& entry : entriesField(request, "data").items())
        written[entry.key()] = checkedText(entry.value(), "value", 0, kLongestValue);

    // The merged copy serves only to count distinct keys; that insert keeps the old value of a
    // shared key does not matter. With 30 entries stored, writing three of which one exists gives
    // 32 and passes, while three new ones give 33 and are refused.
    UserData all = store_.readData(account);
    all.insert(written.begin(), written.end());
    if (all.size() > kMostEntries)
        throw Refusal{413, fmt::format("an account holds at most {} entries", kMostEntries)};
    store_.writeData(account, written);
    return {};
}

json CloudApi::readData(AccountId account, const json&) {
    return {{"data", store_.readData(account)}};
}

json CloudApi::addEvent(AccountId account, const json& request) {
    const std::string name = textField(request, "name");
    const json& parameters = entriesField(request, "parameters");
    // Whole numbers are accepted as they are. Anything else must pass as text, so fractions,
    // booleans, nulls and nested values are refused.
    for (const json& value : parameters)
        if (!value.is_number_integer())
            checkedText(value, "parameter", 0, kLongestName);
    store_.addEvent(account, now_(), name, parameters.dump());
    return {};
}

} // namespace kickstand
