#pragma once

#include "platform/cloud/server_link.h"
#include "platform/core/log.h"

#include <memory>

namespace kickstand {

class CloudApi;
class CloudListener;
class RoomListener;

struct ServerSettings {
    std::string data; ///< The folder of the server's records; empty keeps them in memory.
    std::string listen = "127.0.0.1";
    int port = 0;                 ///< 0 takes any that is free.
    std::string certificate, key; ///< PEM files; with them the cloud speaks HTTPS only.
    int threads = 2;              ///< Cloud requests that can be under way at once.
    int mostPlayers = 16;
    double packetsPerSecond = 1e9; ///< From one player; more is a flood.
    LogLevel logFrom = LogLevel::Warning;
};

/// The settings of a server that is open to others. The plain defaults suit one game's own.
ServerSettings publicServerSettings();

/// Accounts, rankings and rooms, served on threads of its own for as long as it lives.
class Server {
public:
    /// Throws one line that says why if it cannot start.
    explicit Server(const ServerSettings& settings = {});
    ~Server();

    ServerAddress address() const { return address_; }

private:
    Log log_;
    std::unique_ptr<CloudApi> api_;
    std::unique_ptr<CloudListener> cloud_;
    std::unique_ptr<RoomListener> rooms_;
    ServerAddress address_;
};

/// A link to the server of that name. With no name, the link runs a server of its own on loopback, started
/// on first use, with its records in the `profile` folder.
ServerLink linkToServer(const std::string& name, const std::string& profile);

} // namespace kickstand
