#pragma once

#include "platform/cloud/server_link.h"
#include "platform/rooms/protocol.h"
#include "platform/rooms/transport.h"

#include <future>

namespace kickstand {

/// One attempt to reach the room server, and then the line to it until that breaks. It never blocks, unless
/// the link says that frames wait for answers.
class RoomConnection {
public:
    RoomConnection(ServerLink link, protocol::Hello hello);

    /// Before the line is up, requests wait for it.
    void send(const protocol::Request& request);
    void flush();

    /// Takes in what has arrived.
    void poll();

    /// The oldest notice that has not been taken.
    std::optional<protocol::Notice> take();

    /// Why the line is down for good; empty while it is not.
    const std::string& failure() const { return failure_; }

private:
    struct Endpoint {
        std::uint32_t host;
        int port;
    };

    void dial();
    void receive(std::string_view packet);

    ServerLink link_;
    std::future<Endpoint> endpoint_;
    std::optional<Transport> transport_;
    PeerId server_ = 0;
    bool up_ = false;
    bool unanswered_ = false; ///< Something has been sent since the last echo.
    std::vector<protocol::Request> held_;
    std::deque<protocol::Notice> notices_;
    std::string failure_;
};

} // namespace kickstand
