/*
 * Measures the room server with simulated riders in full rooms, all driven from one thread over
 * one transport. Riders join one at a time, then send their updates at evenly spaced moments while
 * the same loop polls for what the server relays. Each update carries its time of sending, so the
 * receiver can work out the delay from the clock they share. One full room gives the traffic per
 * player, and 250 rooms give the delays under load.
 */
#include "bench.h"
#include "platform/rooms/protocol.h"
#include "platform/rooms/transport.h"
#include "server/server.h"
#include "shared/keys.h"

#include <algorithm>
#include <chrono>

namespace kickstand::bench {

namespace {

using namespace protocol;

constexpr double kUpdateInterval = 5.0 / 60;

/// Full rooms of riders on one socket. Each room's owner also drives a police car and a tractor.
class Crowd {
public:
    // Waits for each rider's number before connecting the next. The first of every room creates
    // it, so the room exists when the others ask to join.
    Crowd(const Server& server, int rooms)
        : transport_({.mostPeers = rooms * kMostPlayers}), numbers_(rooms * kMostPlayers) {
        for (PeerId peer = 0; peer < std::ssize(numbers_); ++peer) {
            transport_.connect(resolveHost(server.address().host), server.address().port);
            // Zero means not joined yet; hear() fills in the number during a poll.
            for (const double patience = now() + 10; numbers_[peer] == 0; transport_.poll(handlers_, 1))
                if (now() > patience)
                    throw std::runtime_error("a rider could not join");
        }
    }

    /// Gives the milliseconds that each update took to reach each other player, shortest first.
    std::vector<double> ride(double seconds) {
        // Spreads one round of updates over the interval: 100 riders would send about 0.83 ms
        // apart.
        const double start = now(), spacing = kUpdateInterval / double(numbers_.size());
        // Turns are due at fixed times from the start. When a poll takes long, the inner loop
        // sends all that have come due, so the load doesn't drop.
        for (std::size_t turn = 0; now() < start + seconds; transport_.poll(handlers_, 1))
            for (; start + double(turn) * spacing < now(); ++turn)
                sendUpdates(PeerId(turn % numbers_.size()));
        // Gives the last updates time to arrive.
        for (const double end = now() + 0.2; now() < end;)
            transport_.poll(handlers_, 1);
        // Padding before the sort puts the lost updates at the slow end, where they raise the
        // percentiles.
        delays_.resize(expected_, 1e9); // what never came counts as late
        std::ranges::sort(delays_);
        return delays_;
    }

    std::uint64_t bytesReceived() const { return transport_.bytesReceived(); }

private:
    double now() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    }
    // The first view in the block of numbers that belongs to this player.
    int bikeOf(PeerId peer) const { return numbers_[peer] * kViewsPerPlayer + 1; }

    void greet(PeerId peer) {
        const std::string room = joined("room", peer / kMostPlayers);
        transport_.send(peer, encodeRequest(Hello{}));
        transport_.send(peer,
                        encodeRequest(peer % kMostPlayers == 0 ? Request(CreateRoom{room}) : JoinRoom{room}));
    }

    void hear(PeerId peer, std::string_view packet) {
        const Notice notice = decodeNotice(packet).value();
        if (const auto* joined = std::get_if<Joined>(&notice)) {
            numbers_[peer] = joined->number;
            // The bike is spawned as soon as the number is known, since its view is derived from
            // that number.
            transport_.send(peer, encodeRequest(Spawn{bikeOf(peer), {"mopo1"}}));
        } else if (const auto* update = std::get_if<Update>(&notice)) {
            // Sent at 2.000 s, the frame is 2,000,000; heard at 2.003 s, that makes 2003 - 2000 =
            // 3 ms.
            delays_.push_back(now() * 1e3 - update->state.frame / 1e3);
        }
    }

    /// The frame number carries the microsecond of sending.
    void sendUpdates(PeerId peer) {
        // Microseconds fit an int for about 35 minutes, far longer than a ride here.
        const ViewState state{
            int(now() * 1e6), {{310, 2, -75}, euler(20, 130, 15)}, {120, 45, 30, -20, 25, 10}};
        // Every rider sends its own bike, but views up to kLastSceneView are sent by player number
        // 1 alone.
        for (const int view : {bikeOf(peer), kFirstOwnersView, kFirstOwnersView + 1})
            if (view > kLastSceneView || numbers_[peer] == 1) {
                transport_.send(peer, encodeRequest(Update{view, state}), Delivery::Latest);
                // Rooms are full, so each update should reach everyone in the room but its sender.
                expected_ += kMostPlayers - 1;
            }
    }

    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    Transport transport_;
    // The handlers are bound to this object, so a Crowd must stay where it was built.
    Transport::Handlers handlers_{std::bind_front(&Crowd::greet, this), std::bind_front(&Crowd::hear, this),
                                  [](PeerId) {}};
    std::vector<int> numbers_;
    std::vector<double> delays_;
    std::size_t expected_ = 0;
};

} // namespace

void roomServer() {
    constexpr double kSeconds = 4;
    {
        // The inner scope shuts this server down before the next one starts.
        const Server server(publicServerSettings());
        Crowd room(server, 1);
        room.ride(kSeconds);
        report("rooms.to_each_player", double(room.bytesReceived()) / kMostPlayers / kSeconds / 1000, "KB/s");
    }
    const Server server(publicServerSettings());
    const std::vector<double> delays = Crowd(server, 250).ride(kSeconds);
    report("rooms.relay_median_of_250_rooms", delays[delays.size() / 2], "ms");
    report("rooms.relay_p99_of_250_rooms", delays[delays.size() * 99 / 100], "ms");
}

} // namespace kickstand::bench
