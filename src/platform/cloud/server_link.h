#pragma once

#include <functional>
#include <string>

namespace kickstand {

inline constexpr int kDefaultServerPort = 27480;

/// The cloud answers on this TCP port, and the rooms on the UDP port of the same number.
struct ServerAddress {
    std::string host = "127.0.0.1";
    int port = kDefaultServerPort;
    bool secure = false; ///< HTTPS, with the certificate verified.

    /// From "[https://]HOST[:PORT]". Throws if the text is not of that form.
    static ServerAddress parse(std::string_view text);
};

/// How a world reaches its server.
struct ServerLink {
    /// Asked on a worker thread when the server is needed, and may throw. Without it every request fails.
    std::function<ServerAddress()> locate;

    /// Each frame waits for the answers that are due, so that a scripted run repeats exactly.
    bool waitsForAnswers = false;

    float timeout = 6; ///< Seconds until a request is given up.
};

} // namespace kickstand
