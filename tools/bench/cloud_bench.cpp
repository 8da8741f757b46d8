/*
 * Measures the cloud server over real HTTP on loopback, with a database filled directly through
 * SQL. It first times reads of the top hundred among a thousand players and among a million, then
 * lets 64 clients send a mix of reads and writes at once. Clients sign in before they do anything
 * else, because the later calls need the token from that reply.
 */
#include "bench.h"
#include "platform/cloud/http_poster.h"
#include "platform/system/temporary_folder.h"
#include "server/cloud/cloud_store.h"
#include "server/server.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace kickstand::bench {

namespace {

constexpr const char* kTopHundred = R"({"name":"wheelierecord","start":0,"count":100})";

/// A server on loopback whose wheelie list holds that many players.
struct BusyServer {
    // Declared before the server, so that it is destroyed after it and the files outlive their
    // user.
    TemporaryFolder folder;
    Server server;

    // The server is constructed before this body runs, and the inserts rely on the tables being
    // there by then.
    explicit BusyServer(int players) : server({.data = folder.path(), .threads = 64}) {
        Database database(folder.path() + "/cloud.db");
        // A negative size counts in KiB, so this allows about 400 MB of cache for the large
        // inserts.
        database.execute("PRAGMA cache_size = -400000");
        database.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO accounts SELECT i, printf('%064d', i), printf('107Rider%07d', i) FROM n",
                     players);
        // The multiplier scatters the scores over the ids: id 1 gets 7919, while id 127 wraps
        // round to 5710. The checkpoint then moves the log into the database file, so the timed
        // reads don't have to search it.
        database.execute(
            "INSERT INTO statistics SELECT id, 'wheelierecord', 0, id, id * 7919 % 1000003 FROM accounts;"
            "PRAGMA wal_checkpoint(TRUNCATE)");
    }

    // The link refers to this object, which must outlive every client that uses it.
    ServerLink link() const {
        return {[this] { return server.address(); }};
    }
};

HttpReply signIn(HttpPoster& client, int player) {
    return client.post("/v1/sign-in", "",
                       fmt::format(R"({{"title":"","identifier":"","secret":"{:064}"}})", player));
}

// Throws when the reply is not JSON or has no token.
std::string tokenFor(HttpPoster& client, int player) {
    return nlohmann::json::parse(signIn(client, player).body).at("token");
}

// Signing in stays outside the timing. A best round of 0.05 s for 100 reads gives 0.5 ms.
double millisecondsPerRead(int players) {
    constexpr int kReads = 100;
    const BusyServer busy(players);
    HttpPoster client(busy.link());
    const std::string token = tokenFor(client, 0);
    const double seconds = bestSecondsOf(9, [&] {
        for (int read = 0; read < kReads; ++read)
            client.post("/v1/leaderboard", token, kTopHundred);
    });
    return seconds * 1000 / kReads;
}

/// The calls of one ranking and one backup, in turn.
HttpReply postMixed(HttpPoster& client, const std::string& token, int player, int turn) {
    // The turn also goes into the written values, so successive writes differ.
    switch (turn % 6) {
    case 0: return signIn(client, player);
    case 1:
        return client.post("/v1/statistic", token,
                           fmt::format(R"({{"name":"wheelierecord","value":{}}})", turn));
    case 2: return client.post("/v1/display-name", token, fmt::format(R"({{"name":"101Rider{}"}})", turn));
    case 3: return client.post("/v1/leaderboard", token, kTopHundred);
    case 4: return client.post("/v1/write-data", token, fmt::format(R"({{"data":{{"coins":"{}"}}}})", turn));
    default: return client.post("/v1/read-data", token, "{}");
    }
}

void mixedLoad() {
    constexpr int kClients = 64, kRequestsEach = 180;
    const BusyServer busy(1000);
    std::atomic<int> errors = 0;
    const auto play = [&](int player) {
        HttpPoster client(busy.link());
        try {
            const std::string token = tokenFor(client, player);
            // Starts at 1 because the sign-in for the token was already this client's first
            // request.
            for (int turn = 1; turn < kRequestsEach; ++turn)
                errors += postMixed(client, token, player, turn).status != 200;
        } catch (const std::exception&) {
            // An exception ends this client's run and counts as one error. Left uncaught in a
            // thread, it would end the whole program.
            ++errors;
        }
    };
    const double seconds = secondsOf([&] {
        // The threads join when this vector goes out of scope, still inside the timed work, so the
        // time lasts until the slowest client is done.
        std::vector<std::jthread> clients;
        clients.reserve(kClients);
        for (int player = 0; player < kClients; ++player)
            clients.emplace_back(play, player);
    });
    // The count is the planned 64 * 180 = 11,520 requests, so read the rate together with the
    // errors.
    report("cloud.mixed_requests", kClients * kRequestsEach / seconds, "/s");
    report("cloud.errors", errors, "requests");
}

} // namespace

void cloudServer() {
    const double few = millisecondsPerRead(1000), many = millisecondsPerRead(1'000'000);
    report("cloud.top100_of_1000", few, "ms");
    report("cloud.top100_of_1000000", many, "ms");
    // A ratio near 1 means that the length of the list hardly matters.
    report("cloud.top100_ratio", many / few, "x");
    mixedLoad();
}

} // namespace kickstand::bench
