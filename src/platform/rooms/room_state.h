#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace kickstand {

using Property = std::variant<bool, int, std::string>;
using Properties = std::map<std::string, Property>;

inline constexpr int kMostPlayers = 4;

// Bytes of UTF-8. The client cuts what is longer.
inline constexpr std::size_t kLongestRoomName = 64;
inline constexpr std::size_t kLongestNickname = 160; ///< It carries the player's chat as well.

/// The property of that name and type, or else false, 0 or an empty text.
template <class T>
T propertyOf(const Properties& properties, const std::string& name) {
    const auto entry = properties.find(name);
    const T* value = entry == properties.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : T();
}

struct RoomOptions {
    int maxPlayers = kMostPlayers;
    int playerTimeToLive = 0; ///< Milliseconds for which a player who drops out keeps their place.
    bool open = true;         ///< Whether it can be joined.
    bool visible = true;      ///< Whether the lobby lists it and a random join finds it.
};

/// A room as the lobby lists it.
struct RoomInfo {
    std::string name;
    RoomOptions options;
    int playerCount = 0;
    bool removed = false;
};

struct RoomPlayer {
    int number = 0; ///< From 1 up, in the order of joining.
    std::string nickname;
    Properties properties;
    bool inactive = false; ///< Gone, but with a place kept.
};

/// A room as its players know it.
struct RoomState {
    std::string name;
    RoomOptions options;
    Properties properties;
    std::string scene; ///< The one that the owner loaded; empty until then.
    int owner = 0;     ///< The number of the player who runs the room.
    std::vector<RoomPlayer> players;

    /// Null if there is no such player.
    RoomPlayer* player(int number) {
        for (RoomPlayer& each : players)
            if (each.number == number)
                return &each;
        return nullptr;
    }
    const RoomPlayer* player(int number) const { return const_cast<RoomState*>(this)->player(number); }
};

// Every networked object has a view number. A scene's own objects have fixed ones; what a player spawns
// counts up from that player's number times `kViewsPerPlayer`.
inline constexpr int kFirstOwnersView = 1; ///< These follow the room's owner.
inline constexpr int kFirstSharedView = 8; ///< Any player may ask for these.
inline constexpr int kLastSceneView = 15;
inline constexpr int kViewsPerPlayer = 1000;

} // namespace kickstand
