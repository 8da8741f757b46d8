/*
 * Takes the player from connecting, through choosing or creating a room, to starting the race.
 * LobbyMainPanel drives it: buttons send requests to Rooms, and the events registered in listen
 * switch panels and update rows. The room list is kept twice, as cached data and as the rows built
 * from it, while the player rows are keyed by player number. A room's track travels as a prefix in
 * its name, which is removed for display. The start button is worked out again whenever players,
 * their readiness or the owner change.
 */
#include "online/room/lobby.h"

#include "platform/prefs/prefs.h"
#include "platform/rooms/rooms.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/keys.h"
#include "shared/scenes.h"

#include <algorithm>

namespace kickstand {

namespace lobby {

namespace {

// The position in this array is the track number minus one, and roomName, shownName and
// trackInName all rely on it. Changing a prefix changes how the names of existing rooms are read.
constexpr std::string_view kPrefixes[] = {"x1t-", "x2t-", "x3t-", "x4t-"};
// Indexed by the track number itself, unlike kPrefixes: track 1 has the prefix "x1t-" but the
// scene "touchonline2". Track 0 has a scene and no prefix.
constexpr std::string_view kTrackScenes[kTrackCount] = {"touchonline", "touchonline2", "touchonline3",
                                                        "touchonline4", "touchonline5"};

std::string numberedRoom(Random& random) {
    return joined("Room ", random.integer(1000, 10000));
}

} // namespace

// Typing "Cup" gives "x2t-Cup" for track 2 and plain "Cup" for track 0. An empty name becomes a
// numbered room without a prefix, whatever the track.
std::string roomName(std::string_view typed, int track, Random& random) {
    if (typed.empty())
        return numberedRoom(random);
    if (track >= 1 && track <= 4)
        return joined(kPrefixes[track - 1], typed);
    return std::string(typed);
}

std::string shownName(std::string_view name) {
    std::string shown(name);
    // Each search starts over from the front, so a prefix that forms when another is cut out goes
    // too: "x1x1t-t-Cup" becomes "x1t-Cup" and then "Cup". Prefixes are removed anywhere in the
    // name, not just at its start.
    for (const std::string_view prefix : kPrefixes)
        for (std::size_t at; (at = shown.find(prefix)) != shown.npos;)
            shown.erase(at, prefix.size());
    return shown;
}

// Gives 0 for a name without a prefix. The loop does not stop at the first match, so the highest
// track wins: "x1t-x3t-Cup" gives 3.
int trackInName(std::string_view name) {
    int track = 0;
    for (int index = 0; index < 4; ++index)
        if (name.find(kPrefixes[index]) != name.npos)
            track = index + 1;
    return track;
}

// An empty result means that the track has no scene, and callers must check for it before loading.
std::string_view trackScene(int track) {
    return track >= 0 && track < kTrackCount ? kTrackScenes[track] : std::string_view();
}

} // namespace lobby

void gotoonline::gonow() {
    prefs().setInt(keys::ride, RideSelector::Town);
    bikespawn& overlay = find<bikespawn>("bikespawn");
    overlay.loadingtext = "Loading lobby...\n";
    overlay.makeloading();
    loadScene(SceneIndex::Lobby);
}

void policetoggle::start() {
    // Every start switches this back on and overwrites the stored choice.
    policeison = 1;
    prefs().setInt("policecarison", policeison);
}

void policetoggle::toglettaa() {
    policeison = policeison == 1 ? 0 : 1;
    prefs().setInt("policecarison", policeison);
}

void RoomListEntry::start() {
    // Added here and not in Initialize, which runs again on each list update and would pile up
    // listeners, so that one click would join several times.
    JoinRoomButton->onClick.add(*this, &RoomListEntry::join);
}

void RoomListEntry::Initialize(const std::string& name, int currentPlayers, int maxPlayers) {
    // Keeps the full name, prefix included, because joinRoom needs the real one. Only the label is
    // shortened.
    roomName = name;
    RoomNameText->setText(lobby::shownName(name));
    RoomPlayersText->setText(joined(currentPlayers, " / ", maxPlayers));
}

void RoomListEntry::join() {
    Rooms& rooms = world().rooms();
    const std::string name = roomName; // leaving the lobby destroys this row
    if (rooms.inLobby())
        rooms.leaveLobby();
    rooms.joinRoom(name);
}

// Reads ownerId and isPlayerReady, so addPlayerRow must have filled in both before this runs. Only
// the local player's row gets the button; the others show text.
void PlayerListEntry::start() {
    const bool mine = ownerId == world().rooms().localNumber();
    PlayerReadyButton->object().setActive(mine);
    PlayerReadyText->object().setActive(!mine);
    PlayerReadyButton->onClick.add(*this, &PlayerListEntry::toggleReady);
    SetPlayerReady(isPlayerReady);
}

void PlayerListEntry::Initialize(int playerId, const std::string& playerName) {
    ownerId = playerId;
    PlayerNameText->setText(playerName);
}

// Changes this row only and publishes nothing, so it can also be used for changes that arrive from
// the room. toggleReady does the publishing.
void PlayerListEntry::SetPlayerReady(bool ready) {
    isPlayerReady = ready;
    readyMark.setActive(ready);
    waitingMark.setActive(!ready);
    PlayerReadyText->setText(ready ? "Ready" : "Not ready");
    PlayerReadyButton->object().child(0).get<Text>().setText(ready ? "Ready!" : "Ready?");
}

void PlayerListEntry::toggleReady() {
    SetPlayerReady(!isPlayerReady);
    world().rooms().setPlayerProperties({{std::string(lobby::kReady), isPlayerReady}});
    // The panel decides from the room's properties whether the race can start, so it is told only
    // after they are set.
    if (auto* lobby = tryFind<LobbyMainPanel>("LobbyPanel"))
        lobby->LocalPlayerPropertiesUpdated();
}

void LobbyMainPanel::awake() {
    cachedRoomList.clear();
    roomListEntries.clear();
}

void LobbyMainPanel::start() {
    // Comes before the login, which may connect and so raise the events that are registered here.
    listen();
    RoomNameInputField->setText(prefs().getText(keys::playerName) + "'s room");
    OnLoginButtonClicked();
}

void LobbyMainPanel::listen() {
    RoomEvents& events = world().rooms().events;
    events.connected.add(*this, &LobbyMainPanel::onConnected);
    events.disconnected.add(*this, &LobbyMainPanel::onDisconnected);
    events.roomListUpdated.add(*this, &LobbyMainPanel::onRoomListUpdated);
    events.leftLobby.add(*this, &LobbyMainPanel::onLeftLobby);
    events.createRoomFailed.add(*this, &LobbyMainPanel::SetActivePanel, "SelectionPanel");
    events.joinRoomFailed.add(*this, &LobbyMainPanel::SetActivePanel, "SelectionPanel");
    // With no random room to join, the player opens one: the empty name gives a numbered room, and
    // track 0 is passed.
    events.joinRandomFailed.add(*this, [this] {
        world().rooms().createRoom(lobby::roomName("", 0, random()), {.maxPlayers = kMostPlayers});
    });
    events.joinedRoom.add(*this, &LobbyMainPanel::onJoinedRoom);
    events.leftRoom.add(*this, &LobbyMainPanel::onLeftRoom);
    events.playerEntered.add(*this, [this](const RoomPlayer& player) {
        addPlayerRow(player);
        showStartButton();
    });
    events.playerLeft.add(*this, &LobbyMainPanel::onPlayerLeft);
    events.ownerSwitched.add(*this, [this] {
        // placePlayerRows uses the row map without a check of its own, and there is none before
        // the first room is joined.
        if (playerListEntries)
            placePlayerRows();
        showStartButton();
    });
    events.playerPropertiesUpdated.add(*this, &LobbyMainPanel::onPlayerPropertiesUpdated);
}

// Panels are matched by object name, so a name that fits none of them hides all six.
void LobbyMainPanel::SetActivePanel(std::string_view panel) {
    for (const Object each :
         {LoginPanel, SelectionPanel, CreateRoomPanel, JoinRandomRoomPanel, RoomListPanel, InsideRoomPanel})
        each.setActive(each.name() == panel);
}

void LobbyMainPanel::OnLoginButtonClicked() {
    Rooms& rooms = world().rooms();
    std::string name = prefs().getText(keys::playerName);
    if (name.empty()) {
        // The substitute name is not stored, so a later login without a saved name draws another
        // number.
        name = joined("noname", random().integer(0, 9999));
        log().error("Player Name is invalid.");
    }
    if (rooms.nickname() != name)
        rooms.setNickname(name);

    SetActivePanel("LoginPanel");
    loginStatus->setText("Connecting...");
    retryButton->object().setActive(false);
    if (rooms.room())
        return onJoinedRoom(); // back from a ride whose room is not left yet
    // Asked only after the room: in the other order, a connected player who is still in a room
    // would land on the selection panel.
    if (rooms.isConnected())
        return onConnected();
    rooms.connect();
}

void LobbyMainPanel::onConnected() {
    SetActivePanel("SelectionPanel");
}

void LobbyMainPanel::onDisconnected(const std::string& reason) {
    log().info(reason.empty() ? "Left the rooms" : "The rooms are out of reach: " + reason);
    clearRoomListView();
    // Updates are merged into this cache, so rooms left in it would reappear with the next list.
    cachedRoomList.clear();
    clearPlayerRows();
    SetActivePanel("LoginPanel");
    loginStatus->setText("The server cannot be reached.\nTry again later.");
    retryButton->object().setActive(true);
}

void LobbyMainPanel::OnCreateRoomButtonClicked() {
    const std::string typed = RoomNameInputField->text();
    const std::string name = lobby::roomName(typed, prefs().getInt(lobby::kTrackKey), random());
    world().rooms().createRoom(name, {.maxPlayers = kMostPlayers,
                                      .playerTimeToLive = lobby::kPlayerTimeToLive,
                                      .open = true,
                                      .visible = true});
}

void LobbyMainPanel::OnJoinRandomRoomButtonClicked() {
    SetActivePanel("JoinRandomRoomPanel");
    world().rooms().joinRandomRoom();
}

void LobbyMainPanel::OnRoomListButtonClicked() {
    Rooms& rooms = world().rooms();
    if (!rooms.inLobby())
        rooms.joinLobby();
    SetActivePanel("RoomListPanel");
}

void LobbyMainPanel::OnBackButtonClicked() {
    Rooms& rooms = world().rooms();
    if (rooms.inLobby())
        rooms.leaveLobby();
    SetActivePanel("SelectionPanel");
}

void LobbyMainPanel::OnLeaveGameButtonClicked() {
    world().rooms().leaveRoom(true);
}

void LobbyMainPanel::OnStartGameButtonClicked() {
    Rooms& rooms = world().rooms();
    if (!rooms.isRoomOwner())
        return;
    rooms.setRoomAccess(true, true);
    // A stored track outside the range has an empty scene name, and then nothing is loaded.
    if (const std::string_view scene = lobby::trackScene(prefs().getInt(lobby::kTrackKey)); !scene.empty())
        rooms.loadScene(std::string(scene));
}

void LobbyMainPanel::LocalPlayerPropertiesUpdated() {
    showStartButton();
}

void LobbyMainPanel::onRoomListUpdated(const std::vector<RoomInfo>& rooms) {
    updateCachedRoomList(rooms);
    updateRoomListView();
}

void LobbyMainPanel::onLeftLobby() {
    cachedRoomList.clear();
    clearRoomListView();
}

void LobbyMainPanel::clearRoomListView() {
    // Clearing the map only drops the handles, so the row objects have to be destroyed first.
    for (const auto& [name, row] : roomListEntries)
        row.destroy();
    roomListEntries.clear();
    emptyListNote.setActive(true);
}

void LobbyMainPanel::updateCachedRoomList(const std::vector<RoomInfo>& rooms) {
    // Treats the list as changes: a room that is closed, hidden or removed is erased, one that is
    // listed is added or replaced, and one that is not mentioned stays as it was.
    for (const RoomInfo& room : rooms)
        if (!room.options.open || !room.options.visible || room.removed)
            cachedRoomList.erase(room.name);
        else
            cachedRoomList[room.name] = room;
}

/// A room that stays listed keeps its row, which is only filled in again: a finger that is down on its Join
/// button as the list changes still joins when it lifts.
void LobbyMainPanel::updateRoomListView() {
    // Rows of vanished rooms go first, so that the loop below only has to fill in or create rows.
    std::erase_if(roomListEntries, [&](const auto& entry) {
        if (cachedRoomList.contains(entry.first))
            return false;
        entry.second.destroy();
        return true;
    });
    float place = 0.5f;
    for (const auto& [name, room] : cachedRoomList) {
        // For a new room the lookup inserts an empty handle, which the next test detects. As this
        // is a reference, assigning the new row also stores it in the map.
        Object& row = roomListEntries[name];
        if (!row) {
            row = instantiate(RoomListEntryPrefab);
            // The picture is chosen only when the row is created, since a row is tied to one name
            // and so to one track. Track 0 keeps the prefab's picture.
            if (const int track = lobby::trackInName(name); track != 0)
                row.child(0).get<Image>().sprite = rata[track - 1];
            row.setParent(RoomListContent, Keep::LocalPose).setLocalScale({1, 1, 1});
        }
        // Starting at one half puts each row's position mid-slot: with a pitch of 100 the rows lie
        // at -50, -150 and -250.
        row.setLocalPosition({0, -roomRowPitch * place++, 0});
        row.get<RoomListEntry>().Initialize(name, room.playerCount, room.options.maxPlayers);
    }
    emptyListNote.setActive(roomListEntries.empty());
}

void LobbyMainPanel::onJoinedRoom() {
    const Rooms& rooms = world().rooms();
    // There must be a room here. OnLoginButtonClicked checks for one before calling; otherwise
    // this runs on the joinedRoom event.
    const RoomState& room = *rooms.room();
    SetActivePanel("InsideRoomPanel");
    roomTitle->setText(lobby::shownName(room.name));
    clearPlayerRows();
    // The map is created on the first join and afterwards only emptied, so having one does not
    // mean that the player is in a room.
    if (!playerListEntries)
        playerListEntries.emplace();
    for (const RoomPlayer& player : room.players)
        if (!player.inactive)
            addPlayerRow(player);
    showStartButton();
    world().rooms().setPlayerProperties({{std::string(lobby::kLoadedLevel), false}});
}

void LobbyMainPanel::onLeftRoom() {
    SetActivePanel("SelectionPanel");
    clearPlayerRows();
}

void LobbyMainPanel::addPlayerRow(const RoomPlayer& player) {
    if (!playerListEntries)
        return;
    // A player number that already has a row gets a new one, and the old object would stay on
    // screen if it were not destroyed here.
    if (const auto old = playerListEntries->find(player.number); old != playerListEntries->end())
        old->second.destroy();
    const Object row = instantiate(PlayerListEntryPrefab);
    row.setParent(PlayerListContent, Keep::LocalPose).setLocalScale({1, 1, 1});
    PlayerListEntry& entry = row.get<PlayerListEntry>();
    entry.Initialize(player.number, player.nickname);
    // Only stores the value; the entry's start draws it through SetPlayerReady.
    entry.isPlayerReady = propertyOf<bool>(player.properties, std::string(lobby::kReady));
    (*playerListEntries)[player.number] = row;
    placePlayerRows();
}

void LobbyMainPanel::onPlayerLeft(const RoomPlayer& player) {
    if (!playerListEntries)
        return;
    if (const auto row = playerListEntries->find(player.number); row != playerListEntries->end()) {
        row->second.destroy();
        playerListEntries->erase(row);
    }
    // Closes the gap that the removed row leaves. The start button is checked as well, since the
    // player who left may have been the last one not ready.
    placePlayerRows();
    showStartButton();
}

void LobbyMainPanel::onPlayerPropertiesUpdated(const RoomPlayer& player, const Properties& changes) {
    // Other properties, such as the loaded level, change neither the rows nor the start button.
    if (!playerListEntries || !changes.contains(std::string(lobby::kReady)))
        return;
    if (const auto row = playerListEntries->find(player.number); row != playerListEntries->end())
        row->second.get<PlayerListEntry>().SetPlayerReady(
            propertyOf<bool>(player.properties, std::string(lobby::kReady)));
    showStartButton();
}

void LobbyMainPanel::clearPlayerRows() {
    if (!playerListEntries)
        return;
    for (const auto& [number, row] : *playerListEntries)
        row.destroy();
    playerListEntries->clear();
}

// Needs an existing row map, which the callers check. Without a room the rows are still placed,
// but no owner mark is shown.
void LobbyMainPanel::placePlayerRows() {
    const RoomState* room = world().rooms().room();
    float place = 0.5f;
    for (const auto& [number, row] : *playerListEntries) {
        row.setLocalPosition({0, -playerRowPitch * place++, 0});
        row.get<PlayerListEntry>().ownerMark.setActive(room && room->owner == number);
    }
}

// Inactive players do not hold up the race, but the owner must be ready like everyone else.
// Without a room the answer is false.
bool LobbyMainPanel::everyoneIsReady() const {
    const RoomState* room = world().rooms().room();
    return room && std::ranges::all_of(room->players, [](const RoomPlayer& player) {
               return player.inactive || propertyOf<bool>(player.properties, std::string(lobby::kReady));
           });
}

void LobbyMainPanel::showStartButton() {
    const Rooms& rooms = world().rooms();
    const bool shown = rooms.isRoomOwner() && everyoneIsReady();
    // Set before the check for a room, so that the button is hidden outside one too.
    StartGameButton->object().setActive(shown);
    const RoomState* room = rooms.room();
    if (!room)
        return;
    // Counts those who are not inactive: three players, one of them inactive, in a room for four
    // read "2 of 4 riders."
    const int count = int(std::ranges::count(room->players, false, &RoomPlayer::inactive));
    const std::string seats = joined(count, " of ", room->options.maxPlayers, " riders. ");
    roomHint->setText(seats + (shown                 ? "Everyone is ready: start the race!"
                               : rooms.isRoomOwner() ? "The race starts when everyone is ready."
                                                     : "The room's owner starts the race."));
}

} // namespace kickstand
