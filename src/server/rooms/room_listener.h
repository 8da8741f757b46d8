#pragma once

#include "server/rooms/room_hub.h"

#include <thread>

namespace kickstand {

struct ServerSettings;

/// Serves a RoomHub over UDP, on a thread of its own, for as long as it lives.
class RoomListener {
public:
    /// Throws if the port cannot be had.
    RoomListener(const ServerSettings& settings, int port, Log& log);

private:
    void serve(std::stop_token stop);

    Transport transport_;
    RoomHub hub_;
    std::jthread thread_;
};

} // namespace kickstand
