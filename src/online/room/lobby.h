// The online lobby: the way in from the garage, the room list and the room that the players wait in.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/rooms/room_state.h"
#include "platform/ui/image.h"

#include <array>
#include <optional>

namespace kickstand {

class Button;
class InputField;
class Random;
class Text;

namespace lobby {

inline constexpr std::string_view kTrackKey = "multitrackis"; ///< The track that the garage chose.
inline constexpr std::string_view kReady = "IsPlayerReady";
inline constexpr std::string_view kLoadedLevel = "PlayerLoadedLevel";
inline constexpr int kTrackCount = 5;
inline constexpr int kPlayerTimeToLive = 10'000; ///< Milliseconds.

/// The room's name as the list shows it and the start button reads it: the track's prefix and the typed
/// name, or "Room " and a number when nothing was typed.
std::string roomName(std::string_view typed, int track, Random& random);

/// The name without any track prefix.
std::string shownName(std::string_view name);

/// 1 to 4 for a name that carries the prefix of that track, the last one found; else 0.
int trackInName(std::string_view name);

/// The scene of a "multitrackis" value; empty for a value out of range.
std::string_view trackScene(int track);

} // namespace lobby

/// The garage's go-online button.
class gotoonline : public Behaviour {
public:
    int coins = 0;

    void gonow();
};

/// Flips whether the police ride in the room.
class policetoggle : public Behaviour {
public:
    int policeison = 1;

    void start() override;
    void toglettaa();
};

/// One row of the room list.
class RoomListEntry : public Behaviour {
public:
    Ref<Text> RoomNameText;
    Ref<Text> RoomPlayersText;
    Ref<Button> JoinRoomButton;
    std::string roomName; ///< In full, with the track's prefix.

    void start() override;
    void Initialize(const std::string& name, int currentPlayers, int maxPlayers);

private:
    void join();
};

/// One row of the room panel: a player's name and whether they are ready. The local player's row has the
/// button that says so.
class PlayerListEntry : public Behaviour {
public:
    Ref<Text> PlayerNameText;
    Ref<Text> PlayerReadyText;
    Ref<Button> PlayerReadyButton;
    Object readyMark;   ///< Shown while the player is ready,
    Object waitingMark; ///< and this while not.
    Object ownerMark;   ///< Shown on the row of the room's owner.

    int ownerId = 0; ///< The player's number.
    bool isPlayerReady = false;

    void start() override;
    void Initialize(int playerId, const std::string& playerName);
    void SetPlayerReady(bool ready);

private:
    void toggleReady();
};

/// The lobby scene's one behaviour: it connects, lists the rooms, and waits in the joined one.
class LobbyMainPanel : public Behaviour {
public:
    Object LoginPanel;
    Object SelectionPanel;
    Object CreateRoomPanel;
    Ref<InputField> RoomNameInputField;
    Object JoinRandomRoomPanel;
    Object RoomListPanel;
    Object RoomListContent;
    Template RoomListEntryPrefab;
    Object InsideRoomPanel;
    Object PlayerListContent; ///< Where the player rows go, inside the room panel.
    float roomRowPitch = 0;   ///< From one row to the next, down the list.
    float playerRowPitch = 0;
    Ref<Button> StartGameButton;
    Template PlayerListEntryPrefab;

    std::map<std::string, RoomInfo> cachedRoomList;
    std::map<std::string, Object> roomListEntries;
    std::optional<std::map<int, Object>> playerListEntries;

    Object huoneennimi;           ///< Holds the room-name input.
    std::array<Sprite, 4> rata{}; ///< The pictures of tracks 1 to 4; the row's own shows the rest.

    // The texts that say where the player is.
    Ref<Text> loginStatus;
    Ref<Button> retryButton;
    Ref<Text> roomTitle;
    Ref<Text> roomHint;
    Object emptyListNote;

    void awake() override;
    void start() override;

    void OnLoginButtonClicked();
    void OnCreateRoomButtonClicked();
    void OnJoinRandomRoomButtonClicked();
    void OnRoomListButtonClicked();
    void OnBackButtonClicked();
    void OnLeaveGameButtonClicked();
    void OnStartGameButtonClicked();
    void LocalPlayerPropertiesUpdated();

    /// Makes the panel of that name the only one shown.
    void SetActivePanel(std::string_view panel);

private:
    void listen();
    void onConnected();
    void onDisconnected(const std::string& reason);
    void onRoomListUpdated(const std::vector<RoomInfo>& rooms);
    void onLeftLobby();
    void onJoinedRoom();
    void onLeftRoom();
    void addPlayerRow(const RoomPlayer& player);
    void onPlayerLeft(const RoomPlayer& player);
    void onPlayerPropertiesUpdated(const RoomPlayer& player, const Properties& changes);

    void clearRoomListView();
    void updateCachedRoomList(const std::vector<RoomInfo>& rooms);
    void updateRoomListView();
    void clearPlayerRows();
    void showStartButton();
    bool everyoneIsReady() const;
    void placePlayerRows();
};

} // namespace kickstand
