#pragma once

#include "platform/cloud/server_link.h"
#include "platform/core/callback.h"
#include "platform/rooms/room_state.h"

#include <memory>
#include <optional>

namespace kickstand {

class NetworkView;
class RoomConnection;

/// What the room client tells the scene, at the start of a frame. Each scene starts without listeners.
struct RoomEvents {
    Event<> connected;
    Event<std::string> disconnected;              ///< With the reason; empty if the game asked for it.
    Event<std::vector<RoomInfo>> roomListUpdated; ///< At first every room, and then the changes.
    Event<> leftLobby;
    Event<> createRoomFailed, joinRoomFailed, joinRandomFailed;
    Event<> joinedRoom, leftRoom;
    Event<RoomPlayer> playerEntered; ///< Also one who returns to a kept place.
    Event<RoomPlayer> playerLeft;    ///< Once, as they go; `inactive` if their place is kept.
    Event<RoomPlayer> ownerSwitched;
    Event<RoomPlayer, Properties> playerPropertiesUpdated; ///< With the changes.
};

struct RemoteCall {
    int sender = 0; ///< A player's number, as the server stamped it.
    int argument = 0;
};

/// The client of the multiplayer rooms (docs/PROTOCOL.md). The connection and the room outlast scenes.
/// Whatever needs a connection, a room or the owner's role does nothing without it.
class Rooms {
public:
    Rooms(World& world, ServerLink server);
    ~Rooms();

    RoomEvents events;

    /// Answered by `connected` or `disconnected`.
    void connect();
    void disconnect();
    bool isConnected() const { return welcomed_; }

    const std::string& nickname() const { return nickname_; }
    void setNickname(const std::string& nickname);

    /// While in the lobby, the client hears of every room. Joining a room leaves it.
    bool inLobby() const { return inLobby_; }
    void joinLobby();
    void leaveLobby();

    void createRoom(const std::string& name, const RoomOptions& options = {});
    void joinRoom(const std::string& name);
    void joinRandomRoom();
    void leaveRoom(bool keepPlace = false);

    /// Null outside a room.
    const RoomState* room() const { return room_ ? &*room_ : nullptr; }
    const RoomPlayer* localPlayer() const { return room_ ? room_->player(number_) : nullptr; }
    int localNumber() const { return number_; }
    bool isRoomOwner() const { return room_ && room_->owner == number_; }

    /// The local player's own copy changes at once.
    void setPlayerProperties(const Properties& changes);
    int score() const;
    void setScore(int score);
    void addScore(int points);

    /// Nothing changes unless the room holds everything in `expected` when the request reaches the server.
    void setRoomProperties(const Properties& changes, const Properties& expected = {});

    // For the room's owner.
    void setRoomAccess(bool open, bool visible);

    /// Every phone of the room loads the scene, and so does any that joins later.
    void loadScene(const std::string& name);

    /// A copy of the named template with a NetworkView, here at once and then on every other phone. It goes
    /// when its player leaves. Empty outside a room.
    Object spawn(const std::string& templateName, const Pose& pose);
    void destroyOwnObjects();

    /// Every live view, by number.
    const std::map<int, NetworkView*>& views() const { return views_; }

    /// The remote call that is being run.
    const RemoteCall& runningCall() const { return runningCall_; }

    void beginScene() { events = {}; }

    /// Acts on what has arrived, and moves the other players' objects.
    void receive();

    /// Sends what this frame has asked for, and the states of the local player's objects.
    void transmit();

private:
    friend class NetworkView;
    struct Inbox;

    int ownerOfView(int view) const;
    void call(int view, std::string_view operation, int argument);
    void requestOwnership(int view);
    Object instantiate(int view, const std::string& templateName, const Pose& pose);
    void forgetRoom();
    void hangUp(std::string reason);

    template <class Message>
    void send(bool allowed, const Message& message);

    World& world_;
    ServerLink server_;
    std::unique_ptr<RoomConnection> connection_;
    std::optional<std::string> hungUp_; ///< The reason, until the scene has been told.
    std::string returnKey_;
    std::string nickname_;
    bool welcomed_ = false;
    bool inLobby_ = false;

    std::optional<RoomState> room_;
    bool leaving_ = false;
    int number_ = 0;
    int spawned_ = 0;
    std::map<int, NetworkView*> views_;
    std::map<int, int> sharedViewOwners_;
    RemoteCall runningCall_;
};

} // namespace kickstand
