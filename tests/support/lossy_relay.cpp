/*
 * Passes UDP datagrams between a client and a server, losing some and delaying the rest. The
 * constructor binds one socket and starts a thread on forward, which serves both directions; link
 * points the client at that socket. Datagrams wait in a map sorted by due time.
 */
#include "support/lossy_relay.h"

#include "platform/core/random.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <map>

namespace kickstand {

namespace {

sockaddr_in loopback(int port) {
    return {
        .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

} // namespace

LossyRelay::LossyRelay(int serverPort, LossSettings settings)
    : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    // Port 0 lets the system choose a free port, which getsockname then reads back.
    if (bind(socket_, generic(address), size) != 0 || getsockname(socket_, generic(address), &size) != 0)
        throw std::runtime_error("the relay has no port");
    port_ = ntohs(address.sin_port);
    // Started last, since the thread uses socket_ and port_.
    thread_ = std::jthread([=, this](std::stop_token stop) { forward(stop, serverPort, settings); });
}

LossyRelay::~LossyRelay() {
    // Assigning an empty jthread asks the old one to stop and joins it, so the socket is closed
    // only when nobody uses it.
    thread_ = {};
    close(socket_);
}

ServerLink LossyRelay::link() const {
    return {.locate = [port = port_] { return ServerAddress{.port = port}; }, .timeout = 30};
}

void LossyRelay::forward(std::stop_token stop, int serverPort, LossSettings settings) const {
    using Clock = std::chrono::steady_clock;
    std::multimap<Clock::time_point, std::pair<int, std::string>> underWay;
    Random random(port_);
    int clientPort = 0;

    while (!stop.stop_requested()) {
        // Waits at most a millisecond, so that due datagrams and a stop are noticed even when
        // nothing arrives.
        if (pollfd waiting{socket_, POLLIN}; poll(&waiting, 1, 1) > 0) {
            char bytes[2048];
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t length = recvfrom(socket_, bytes, sizeof bytes, 0, generic(from), &size);
            const bool fromServer = ntohs(from.sin_port) == serverPort;
            // The client is whoever last sent from a port other than the server's, and answers go
            // there.
            clientPort = fromServer ? clientPort : ntohs(from.sin_port);
            // With the defaults about 120 to 180 ms, so a datagram can overtake an earlier one:
            // 175 ms from time 0 is later than 125 ms from time 10.
            const std::chrono::milliseconds delay(settings.delay +
                                                  random.integer(-settings.jitter, settings.jitter));
            if (length > 0 && !random.chance(settings.loss))
                underWay.emplace(Clock::now() + delay,
                                 std::pair(fromServer ? clientPort : serverPort, std::string(bytes, length)));
        }
        for (auto due = underWay.begin(); due != underWay.end() && due->first <= Clock::now();
             due = underWay.erase(due)) {
            const auto& [port, bytes] = due->second;
            sockaddr_in to = loopback(port);
            sendto(socket_, bytes.data(), bytes.size(), 0, generic(to), sizeof to);
        }
    }
}

} // namespace kickstand
