/*
 * Puts the server together: a CloudApi over its database, and a CloudListener and a RoomListener
 * on the same port number. linkToServer gives its caller an address either by parsing a name or by
 * starting a server of its own on first use.
 */
#include "server/server.h"

#include "server/cloud/cloud_api.h"
#include "server/cloud/cloud_listener.h"
#include "server/rooms/room_listener.h"

#include <ctime>
#include <filesystem>
#include <optional>

namespace kickstand {

namespace {

constexpr int kPortTries = 10;

std::string databaseIn(const std::string& folder) {
    if (folder.empty())
        return ":memory:";
    std::filesystem::create_directories(folder);
    return std::filesystem::path(folder) / "cloud.db";
}

} // namespace

ServerSettings publicServerSettings() {
    return {.threads = 64, .mostPlayers = 1200, .packetsPerSecond = 200};
}

Server::Server(const ServerSettings& settings)
    : log_(settings.logFrom),
      api_(std::make_unique<CloudApi>(databaseIn(settings.data), [] { return std::time(nullptr); })) {
    // A port that is free for TCP may be taken for UDP; where any port will do, another is tried.
    for (int triesLeft = settings.port == 0 ? kPortTries : 1; !rooms_; --triesLeft) {
        // The new listener is made before the assignment frees the old one, so the system does not
        // hand out the same port again.
        cloud_ = std::make_unique<CloudListener>(*api_, settings, log_);
        try {
            rooms_ = std::make_unique<RoomListener>(settings, cloud_->port(), log_);
        } catch (const std::runtime_error&) {
            if (triesLeft == 1)
                throw;
        }
    }
    // The listener's own port, as settings.port may be 0.
    address_ = {settings.listen, cloud_->port(), !settings.certificate.empty()};
}

// Defined here, where the types behind the unique_ptrs are complete.
Server::~Server() = default;

ServerLink linkToServer(const std::string& name, const std::string& profile) {
    if (!name.empty())
        return {[address = ServerAddress::parse(name)] { return address; }};

    struct Own {
        std::mutex mutex;
        std::optional<Server> server;
    };
    const ServerSettings settings{.data = profile.empty() ? "" : std::filesystem::path(profile) / "server"};
    // Copies of the link share one Own, so the server starts once and runs until the last copy is
    // gone. If the start throws, server stays empty and the next call tries again.
    return {[own = std::make_shared<Own>(), settings] {
        const std::lock_guard lock(own->mutex);
        return (own->server ? *own->server : own->server.emplace(settings)).address();
    }};
}

} // namespace kickstand
