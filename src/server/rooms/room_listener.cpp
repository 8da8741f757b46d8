/*
 * Runs a RoomHub over a Transport on one thread, which alternates between telling the hub the time
 * and polling for packets. That thread alone calls the hub, so there is no lock. The order of the
 * members matters: the thread starts last, when transport and hub exist, and as a std::jthread it
 * is stopped and joined first, before they are destroyed.
 */
#include "server/rooms/room_listener.h"

#include "server/server.h"

#include <chrono>

namespace kickstand {

namespace {

constexpr int kLongestWait = 50; ///< Milliseconds.

// Well above the longest request, so that the hub sees an oversized one and drops its sender.
constexpr std::size_t kLargestPacket = 64 * 1024;

} // namespace

RoomListener::RoomListener(const ServerSettings& settings, int port, Log& log)
    : transport_({.listen = settings.listen,
                  .port = port,
                  .mostPeers = settings.mostPlayers,
                  .largestPacket = kLargestPacket}),
      hub_({std::bind_front(&Transport::send, &transport_), std::bind_front(&Transport::drop, &transport_),
            settings.packetsPerSecond},
           log),
      thread_([this](std::stop_token stop) { serve(stop); }) {}

void RoomListener::serve(std::stop_token stop) {
    const Transport::Handlers handlers{std::bind_front(&RoomHub::connected, &hub_),
                                       std::bind_front(&RoomHub::received, &hub_),
                                       std::bind_front(&RoomHub::gone, &hub_)};
    // A steady clock, so that a change of the system's time neither expires places nor drops
    // clients.
    const auto start = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        hub_.advanceTo(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        transport_.poll(handlers, kLongestWait);
    }
}

} // namespace kickstand
