#pragma once

#include "platform/rooms/protocol.h"
#include "platform/rooms/transport.h"

namespace kickstand {

/// Thrown for a request that no honest client makes. Its sender is dropped.
struct Breach {
    const char* reason;
};

using PacketSender = std::function<void(PeerId, std::string_view, Delivery)>;

/// One room on the server: its players, its objects, and who may do what. Times are seconds.
class HostedRoom {
public:
    HostedRoom(const std::string& name, const RoomOptions& options, PacketSender send);

    RoomInfo info() const;
    bool isAbandoned() const { return state_.owner == 0; }
    bool admitsStrangers() const;

    /// The player's number, or 0 if there is no place for them.
    int admit(PeerId peer, const std::string& returnKey, const std::string& nickname);
    void dismiss(int number, bool keepPlace, double now);

    /// Frees the kept places whose time is up; true if there were any.
    bool expirePlaces(double now);

    void rename(int number, const std::string& nickname);

    // A request of the player with that number.
    void handle(int number, const protocol::SetPlayerProperties& request);
    void handle(int number, const protocol::SetRoomProperties& request);
    void handle(int number, const protocol::SetAccess& request);
    void handle(int number, const protocol::LoadScene& request);
    void handle(int number, const protocol::Spawn& request);
    void handle(int number, const protocol::DespawnOwn& request);
    void handle(int number, const protocol::RequestOwnership& request);
    void handle(int number, const protocol::Call& request);
    void handle(int number, const protocol::Update& request);

private:
    struct Seat {
        std::optional<PeerId> peer; ///< Empty while the place is only being kept.
        std::string returnKey;
        double keptUntil = 0;
    };

    void tell(int number, const protocol::Notice& notice) const;
    void tellAll(const protocol::Notice& notice, int except = 0) const;
    void requireOwner(int number) const;
    void remove(int number);

    RoomState state_;
    PacketSender send_;
    std::map<int, Seat> seats_;              ///< By player number.
    std::map<int, protocol::Spawn> objects_; ///< By view, each at its latest pose, for those who join late.
    std::map<int, int> takenViews_;          ///< The player who holds each shared view that was asked for.
    int lastNumber_ = 0;
};

} // namespace kickstand
