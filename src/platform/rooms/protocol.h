// The messages between the room client and the server. A message's members, in their order, are its form on
// the wire, and its place in the list at the end is its number. Raise the version with any change.
#pragma once

#include "platform/rooms/room_state.h"
#include "platform/rooms/view_state.h"

#include <optional>

namespace kickstand::protocol {

inline constexpr int kVersion = 1;
inline constexpr std::size_t kLargestRequest = 1024; ///< Bytes.
inline constexpr std::size_t kMostProperties = 8;    ///< Of a player, and of a room.

/// A text of limited length without control characters.
template <std::size_t longest>
struct Limited : std::string {
    Limited(std::string text = {}) : std::string(std::move(text)) {}
};

using Name = Limited<kLongestRoomName>;
using Nickname = Limited<kLongestNickname>;

// From a client.

struct Hello {
    int version = kVersion;
    Name returnKey; ///< Known only to this client; it claims a kept place.
    Nickname nickname;
};
struct SetNickname {
    Nickname nickname;
};
struct WatchLobby {
    bool watching = false;
};
struct CreateRoom {
    Name name;
    RoomOptions options;
};
struct JoinRoom {
    Name name;
};
struct JoinRandomRoom {};
struct LeaveRoom {
    bool keepPlace = false;
};
struct SetPlayerProperties {
    Properties changes;
};
struct SetRoomProperties {
    Properties changes;
    Properties expected; ///< Nothing changes unless the room holds all of these.
};
struct DespawnOwn {};
struct RequestOwnership {
    int view = 0;
};

// Both ways: a client asks, and the server tells the room.

struct SetAccess {
    bool open = true;
    bool visible = true;
};
struct LoadScene {
    Name scene;
};
struct Spawn {
    int view = 0;
    Name templateName;
    Pose pose;
};
struct Call {
    int view = 0;
    Name operation;
    int argument = 0;
    int sender = 0; ///< Stamped by the server.
};
/// The only message that is not sent reliably.
struct Update {
    int view = 0;
    ViewState state;
};
/// Comes back once everything sent before it has been answered.
struct Echo {};

// From the server.

struct Welcome {};
struct RoomListChanged {
    std::vector<RoomInfo> rooms;
};
struct CreateFailed {};
struct JoinFailed {};
struct JoinRandomFailed {};
struct Joined {
    int number = 0;
    RoomState room;
};
struct Left {};
struct PlayerEntered {
    RoomPlayer player;
};
struct PlayerLeft {
    int number = 0;
    bool placeKept = false;
};
struct OwnerChanged {
    int number = 0;
};
struct NicknameChanged {
    int number = 0;
    Nickname nickname;
};
struct PlayerPropertiesChanged {
    int number = 0;
    Properties changes;
};
struct RoomPropertiesChanged {
    Properties changes;
};
struct Despawned {
    int view = 0;
};
struct ViewOwnerChanged {
    int view = 0;
    int number = 0; ///< 0 gives it back to the room's owner.
};

using Request = std::variant<Hello, SetNickname, WatchLobby, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom,
                             SetPlayerProperties, SetRoomProperties, DespawnOwn, RequestOwnership, SetAccess,
                             LoadScene, Spawn, Call, Update, Echo>;

using Notice = std::variant<Welcome, RoomListChanged, CreateFailed, JoinFailed, JoinRandomFailed, Joined,
                            Left, PlayerEntered, PlayerLeft, OwnerChanged, NicknameChanged,
                            PlayerPropertiesChanged, RoomPropertiesChanged, Despawned, ViewOwnerChanged,
                            SetAccess, LoadScene, Spawn, Call, Update, Echo>;

/// Texts are cleaned and cut to their limits.
std::string encodeRequest(const Request& request);
std::string encodeNotice(const Notice& notice);

/// Empty unless the bytes are exactly one sound message.
std::optional<Request> decodeRequest(std::string_view bytes);
std::optional<Notice> decodeNotice(std::string_view bytes);

/// Whether a pose may be sent: finite, and within any world.
bool isSound(const Pose& pose);

} // namespace kickstand::protocol
