#pragma once

#include "server/rooms/hosted_room.h"

#include <set>
#include <unordered_map>

namespace kickstand {

class Log;

struct RoomHubSettings {
    PacketSender send;
    std::function<void(PeerId)> drop;

    /// What a peer may send in a second, on average; three seconds' worth may come at once.
    double packetsPerSecond = 200;
};

/// The room protocol's server side, apart from how packets travel: the clients, the lobby and the rooms.
class RoomHub {
public:
    RoomHub(RoomHubSettings settings, Log& log) : settings_(std::move(settings)), log_(log) {}

    void connected(PeerId peer);

    /// Whatever the bytes: a peer that breaks the protocol is dropped, and nobody else notices more.
    void received(PeerId peer, std::string_view packet);
    void gone(PeerId peer);

    /// Seconds, from any start. Frees kept places, drops the mute and brings the lobby up to date.
    void advanceTo(double now);

private:
    struct Client {
        PeerId peer = 0;
        double connectedAt = 0;
        double allowanceSpentUntil = 0;
        bool greeted = false;
        std::string returnKey;
        std::string nickname;
        HostedRoom* room = nullptr;
        int number = 0;
    };

    void handle(Client& client, const protocol::Hello& request);
    void handle(Client& client, const protocol::SetNickname& request);
    void handle(Client& client, const protocol::WatchLobby& request);
    void handle(Client& client, const protocol::CreateRoom& request);
    void handle(Client& client, const protocol::JoinRoom& request);
    void handle(Client& client, const protocol::JoinRandomRoom& request);
    void handle(Client& client, const protocol::LeaveRoom& request);
    void handle(Client& client, const protocol::SetAccess& request);
    void handle(Client& client, const protocol::Echo& request);

    /// Every other request is the room's to answer.
    template <class Message>
    void handle(Client& client, const Message& request);

    void spendAllowance(Client& client, int packets);
    bool enter(Client& client, HostedRoom& room);
    void leave(Client& client, bool keepPlace);
    void expel(PeerId peer, std::string_view reason);
    void noteChange(const HostedRoom& room);
    void tellLobbyNews();
    void tell(PeerId peer, const protocol::Notice& notice) const;
    void tellRooms(const std::set<PeerId>& peers, const std::vector<RoomInfo>& rooms) const;

    RoomHubSettings settings_;
    Log& log_;
    double now_ = 0;
    double nextSweep_ = 0;
    std::unordered_map<PeerId, Client> clients_;
    std::map<std::string, HostedRoom> rooms_;
    std::set<PeerId> watchers_;                 ///< The clients in the lobby.
    std::map<std::string, RoomInfo> lobbyNews_; ///< What they have not been told yet.
};

} // namespace kickstand
