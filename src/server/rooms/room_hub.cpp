/*
 * Turns the packets of connected peers into calls on rooms and tells lobby watchers which rooms
 * changed. received decodes a packet, charges it against the sender's allowance and dispatches it
 * to a handle overload; a Breach thrown on the way ends in expel. Changes to visible rooms gather
 * in lobbyNews_ until advanceTo or an Echo sends them. The time is what advanceTo last set, so it
 * has to be called regularly, even when no packets come.
 */
#include "server/rooms/room_hub.h"

#include "platform/core/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace kickstand {

using namespace protocol;

namespace {

constexpr double kBurst = 3;        ///< Seconds of allowance that may be spent at once.
constexpr double kTimeToGreet = 10; ///< Seconds.
constexpr double kSweepInterval = 0.25;
constexpr std::size_t kMostRooms = 1000;

/// Listing every room costs the server far more than relaying an update does.
constexpr int kLobbyCost = 20;

/// So that a list of long names stays far below the largest packet.
constexpr std::size_t kRoomsPerNotice = 256;

} // namespace

void RoomHub::connected(PeerId peer) {
    gone(peer);
    clients_[peer] = {.peer = peer, .connectedAt = now_};
}

void RoomHub::received(PeerId peer, std::string_view packet) {
    const auto sender = clients_.find(peer);
    if (sender == clients_.end())
        return;
    Client& client = sender->second;
    try {
        const std::optional<Request> request = decodeRequest(packet);
        if (!request)
            throw Breach{"a malformed packet"};
        // True both for a first packet that is no Hello and for a second Hello.
        if (client.greeted == std::holds_alternative<Hello>(*request))
            throw Breach{"a greeting out of turn"};
        spendAllowance(client, std::holds_alternative<WatchLobby>(*request) ? kLobbyCost : 1);
        std::visit([&](const auto& message) { handle(client, message); }, *request);
    } catch (const Breach& breach) {
        // Destroys the client that the reference above points to, so nothing may use it
        // afterwards.
        expel(peer, breach.reason);
    }
}

// The allowance is a point in time that each packet pushes on by 1 / packetsPerSecond. At 200 a
// packet costs 5 ms, so about 600 fit into the burst of 3 s, and a lobby request counts as 20
// packets, or 0.1 s. The max keeps idle time from being saved up.
void RoomHub::spendAllowance(Client& client, int packets) {
    client.allowanceSpentUntil =
        std::max(client.allowanceSpentUntil, now_) + packets / settings_.packetsPerSecond;
    if (client.allowanceSpentUntil > now_ + kBurst)
        throw Breach{"flooding"};
}

void RoomHub::expel(PeerId peer, std::string_view reason) {
    log_.info(fmt::format("dropped a peer: {}", reason));
    gone(peer);
    settings_.drop(peer);
}

void RoomHub::gone(PeerId peer) {
    // Taken out of the map first, so a second call for the same peer does nothing. The place is
    // kept for a return, also when the peer was expelled.
    if (auto client = clients_.extract(peer))
        leave(client.mapped(), true);
    watchers_.erase(peer);
}

void RoomHub::advanceTo(double now) {
    now_ = now;
    if (now < nextSweep_)
        return;
    nextSweep_ = now + kSweepInterval;

    // No room becomes abandoned here: its owner is a connected player, and only places without a
    // peer expire.
    for (auto& [name, room] : rooms_)
        if (room.expirePlaces(now))
            noteChange(room);

    // Collected first, since expel erases from clients_.
    std::vector<PeerId> mute;
    for (const auto& [peer, client] : clients_)
        if (!client.greeted && now - client.connectedAt > kTimeToGreet)
            mute.push_back(peer);
    for (const PeerId peer : mute)
        expel(peer, "no greeting");
    tellLobbyNews();
}

// Stored by name, so several changes between two notices leave only the latest. Hidden rooms are
// left out.
void RoomHub::noteChange(const HostedRoom& room) {
    if (const RoomInfo info = room.info(); info.options.visible)
        lobbyNews_[info.name] = info;
}

void RoomHub::tellLobbyNews() {
    std::vector<RoomInfo> news;
    for (auto& [name, info] : std::exchange(lobbyNews_, {}))
        news.push_back(std::move(info));
    tellRooms(watchers_, news);
}

// With 600 rooms the notices hold 256, 256 and 88.
void RoomHub::tellRooms(const std::set<PeerId>& peers, const std::vector<RoomInfo>& rooms) const {
    for (std::size_t first = 0; first < rooms.size(); first += kRoomsPerNotice) {
        const auto from = rooms.begin() + std::ptrdiff_t(first);
        const std::string packet = encodeNotice(
            RoomListChanged{{from, from + std::ptrdiff_t(std::min(kRoomsPerNotice, rooms.size() - first))}});
        for (const PeerId peer : peers)
            settings_.send(peer, packet, Delivery::Reliable);
    }
}

// Chosen for requests without an overload of their own, such as Spawn or Update.
template <class Message>
void RoomHub::handle(Client& client, const Message& request) {
    if (client.room) // otherwise it crossed with the client's leaving
        client.room->handle(client.number, request);
}

void RoomHub::handle(Client& client, const Hello& request) {
    if (request.version != kVersion)
        throw Breach{"another version of the protocol"};
    client.greeted = true;
    client.returnKey = request.returnKey;
    client.nickname = request.nickname;
    tell(client.peer, Welcome{});
}

void RoomHub::handle(Client& client, const SetNickname& request) {
    client.nickname = request.nickname;
    if (client.room)
        client.room->rename(client.number, client.nickname);
}

void RoomHub::handle(Client& client, const WatchLobby& request) {
    watchers_.erase(client.peer);
    if (!request.watching || client.room)
        return;
    std::vector<RoomInfo> all;
    for (const auto& [name, room] : rooms_)
        if (const RoomInfo info = room.info(); info.options.visible)
            all.push_back(info);
    watchers_.insert(client.peer);
    // tellRooms sends nothing for an empty list, so the answer that there are no rooms is sent
    // here.
    if (all.empty())
        tell(client.peer, RoomListChanged{});
    tellRooms({client.peer}, all);
}

void RoomHub::handle(Client& client, const CreateRoom& request) {
    if (client.room)
        return; // a second press, sent before the first was answered
    if (request.name.empty() || rooms_.contains(request.name) || rooms_.size() >= kMostRooms)
        return tell(client.peer, CreateFailed{});
    // A new room has no owner, so enter succeeds. Options out of range throw from the constructor,
    // and then no room is added.
    enter(client,
          rooms_.try_emplace(request.name, request.name, request.options, settings_.send).first->second);
}

void RoomHub::handle(Client& client, const JoinRoom& request) {
    const auto room = rooms_.find(request.name);
    if (!client.room && (room == rooms_.end() || !enter(client, room->second)))
        tell(client.peer, JoinFailed{});
}

void RoomHub::handle(Client& client, const JoinRandomRoom&) {
    if (client.room)
        return;
    // Tried in name order; enter may also take up the client's kept place in a full or closed
    // room.
    for (auto& [name, room] : rooms_)
        if (room.info().options.visible && enter(client, room))
            return;
    tell(client.peer, JoinRandomFailed{});
}

void RoomHub::handle(Client& client, const LeaveRoom& request) {
    leave(client, request.keepPlace);
    tell(client.peer, Left{});
}

void RoomHub::handle(Client& client, const SetAccess& request) {
    if (!client.room)
        return;
    // Taken before the change: a room that was visible is first noted as removed, and noteChange
    // overwrites that entry if it is still visible. Hiding a room thus reaches the lobby as its
    // removal.
    RoomInfo before = client.room->info();
    client.room->handle(client.number, request);
    before.removed = true;
    if (before.options.visible)
        lobbyNews_[before.name] = before;
    noteChange(*client.room);
}

void RoomHub::handle(Client& client, const Echo& request) {
    // Pending news goes out ahead of the echo instead of waiting for the next sweep.
    tellLobbyNews();
    tell(client.peer, request);
}

bool RoomHub::enter(Client& client, HostedRoom& room) {
    client.number = room.admit(client.peer, client.returnKey, client.nickname);
    if (client.number == 0)
        return false;
    // rooms_ is a std::map, so the pointer stays valid until the room is erased, which happens
    // only once no client is in it.
    client.room = &room;
    watchers_.erase(client.peer);
    noteChange(room);
    return true;
}

void RoomHub::leave(Client& client, bool keepPlace) {
    HostedRoom* room = std::exchange(client.room, nullptr);
    if (!room)
        return;
    room->dismiss(client.number, keepPlace, now_);
    // Noted before the erase, while the room still exists, so that the news can carry its removal.
    noteChange(*room);
    if (room->isAbandoned())
        rooms_.erase(room->info().name);
}

void RoomHub::tell(PeerId peer, const Notice& notice) const {
    settings_.send(peer, encodeNotice(notice), Delivery::Reliable);
}

} // namespace kickstand
