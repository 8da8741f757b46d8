/*
 * Builds the online lobby: the garage rooms and sound, a canvas with a way out, and six panels
 * under one `LobbyMainPanel`. Each panel function makes an inactive window, stores in the lobby's
 * fields the parts it has to reach later, and binds the buttons to its handlers. From then on the
 * lobby component has control, and rows for rooms and players come from the two entry builders it
 * is given. Texts that depend on the saved track or player name are read once, while the scene is
 * built.
 */
#include "content/screens/online/lobby_scene.h"

#include "content/screens/garage/frame.h"
#include "content/screens/widgets.h"
#include "content/sounds/sound_objects.h"
#include "content/worlds/garage/garage_rooms.h"
#include "modes/pause_menu.h"
#include "online/room/lobby.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {
namespace {

constexpr Vec2 kSheet{880, 560};
constexpr Vec2 kSheetAt{0, -24};
// The width between a sheet's side margins. Contents centred on the sheet run from -kInner / 2 to
// kInner / 2.
constexpr float kInner = kSheet.x - 2 * theme::margin;
constexpr float kTop = kSheet.y / 2 - theme::titleBar;      ///< Where a panel's contents start.
// The 36 is half the height of `kFootButton`, so a button centred here rests its lower edge on the
// margin. Change both together.
constexpr float kFoot = -kSheet.y / 2 + theme::margin + 36; ///< The centre of a panel's bottom buttons.
// Two such buttons and one gap fill `kInner` exactly.
constexpr Vec2 kFootButton{(kInner - theme::gap) / 2, 72};

// Sixteen narrower than the scroll list that holds the rows.
constexpr Vec2 kRoomRow{kInner - 16, 88};
constexpr Vec2 kPlayerRow{kInner, 68};
constexpr float kRowGap = 10;

/// The picture of a room without a track prefix, and then those of tracks 1 to 4.
constexpr Icon kTrackIcons[] = {Icon::Town, Icon::Finish, Icon::DoubleUp, Icon::Flag, Icon::Wheel};
// Shares its index with `kTrackIcons`. The range checks below test against `lobby::kTrackCount`,
// so both tables need at least that many entries.
constexpr std::string_view kTrackNames[] = {"Town", "Circuit", "Jump park", "Town lap", "Harbour"};

// What a panel function needs of its window: the root to switch on and off, the sheet to fill, and
// the close button, which is still unbound because its meaning differs from panel to panel.
struct Panel {
    Object root;
    Object sheet;
    Button& close;
};

// The window starts inactive, so a new panel stays out of sight until something activates its
// root. Its root is set to the parent's origin, whatever place `addWindow` gave it.
Panel addPanelWindow(Object parent, std::string_view name, std::string_view title) {
    const WindowParts parts =
        addWindow(parent, name, title, {.size = kSheet, .at = kSheetAt, .modal = false});
    parts.root.setLocalPosition({});
    parts.root.setActive(false);
    return {parts.root, parts.sheet, parts.close};
}

// `side` is -1 for the left button and 1 for the right. The centre lies half a button and half a
// gap from the middle, so the outer edges meet -kInner / 2 and kInner / 2.
Button& addFootButton(Object sheet, std::string_view name, std::string_view caption, float side,
                      ButtonKind kind = ButtonKind::Secondary, Icon icon = Icon::None) {
    return addButton(sheet, name, caption, {side * (kFootButton.x + theme::gap) / 2, kFoot},
                     {.size = kFootButton, .kind = kind, .icon = icon, .fontSize = 28});
}

// Builds one row of the room list on the root it is given. The texts start empty, and the
// `RoomListEntry` keeps hold of them and of the button, so whoever makes the row can fill it in.
void roomListEntry(Object root) {
    root.add<Image>(ImageSettings{.size = kRoomRow,
                                  .color = theme::raised,
                                  .radius = theme::buttonRadius,
                                  .border = 1,
                                  .borderColor = theme::hairline});
    const float left = -kRoomRow.x / 2;
    // Keep this the first child added, or another one takes index 0. The picture is already the
    // right one for a room without a track prefix.
    addIcon(root, kTrackIcons[0], {left + 52, 0}, 44, theme::cool); // child 0: the track's picture
    RoomListEntry& entry = root.add<RoomListEntry>();
    entry.RoomNameText = addLine(root, "RoomNameText", "", {left + 104, 12}, 440, {Font::Heading, 28});
    entry.RoomPlayersText = addLine(root, "RoomPlayersText", "", {left + 104, -20}, 200, theme::note);
    // With a width of 160, a centre 96 from the row's right edge leaves 16 free beside the button.
    entry.JoinRoomButton = addButton(root, "JoinRoomButton", "Join", {kRoomRow.x / 2 - 96, 0},
                                     {.size = {160, theme::touch}, .kind = ButtonKind::Primary});
}

// Builds one rider's row, with the parts for every state at once. Some of them lie on the same
// spot and are meant to take turns.
void playerListEntry(Object root) {
    root.add<Image>(ImageSettings{.size = kPlayerRow,
                                  .color = theme::raised,
                                  .radius = theme::buttonRadius,
                                  .border = 1,
                                  .borderColor = theme::hairline});
    const float left = -kPlayerRow.x / 2;
    PlayerListEntry& entry = root.add<PlayerListEntry>();
    // Both marks have the same centre, so showing one means hiding the other.
    entry.waitingMark = addIcon(root, Icon::Person, {left + 40, 0}, 32, theme::mutedText).object();
    entry.readyMark = addIcon(root, Icon::Check, {left + 40, 0}, 36, theme::good).object();
    entry.PlayerNameText = addLine(root, "PlayerNameText", "", {left + 80, 0}, 400, {Font::Heading, 26});
    // A group, so that the back and the word show or hide together. Its right edge lies 296 - 44 =
    // 252 from the end of the row and the ready button begins at 104 + 88 = 192, which leaves 60
    // between them.
    entry.ownerMark = addGroup(root, "owner", {kPlayerRow.x / 2 - 296, 0});
    addShape(entry.ownerMark, "owner back", {},
             {.size = {88, 32}, .color = theme::gold.withAlpha(0.16f), .radius = kRound});
    addLabel(entry.ownerMark, "owner tag", "OWNER", {}, {.style = {Font::Bold, 14, theme::gold, 0.08f}});
    // The centre of both the ready text and the ready button; with the two visible at once, the
    // text would lie across the button.
    const Vec2 right{kPlayerRow.x / 2 - 104, 0};
    entry.PlayerReadyText = addLabel(root, "PlayerReadyText", "", right, {.style = theme::strong});
    entry.PlayerReadyButton = addButton(root, "PlayerReadyButton", "Ready?", right,
                                        {.size = {176, 56}, .kind = ButtonKind::Primary});
}

void addLoginPanel(LobbyMainPanel& lobby, Object parent) {
    const Panel panel = addPanelWindow(parent, "LoginPanel", "Online");
    lobby.LoginPanel = panel.root;
    // Leaving the lobby is a handler of `gamemenu`, so the panel's root carries one for the button
    // to call. The selection panel does the same; the other four close through the lobby
    // component.
    panel.close.onClick.add(panel.root.add<gamemenu>(), &gamemenu::lobbystapois);
    addIcon(panel.sheet, Icon::Online, {0, 64}, 96, theme::accent);
    lobby.loginStatus = addLabel(panel.sheet, "loginstatus", "", {0, -48},
                                 {.style = {Font::Heading, 30}, .size = {kInner, 88}, .wrap = true});
    lobby.retryButton = addButton(panel.sheet, "retry", "Try again", {0, kFoot},
                                  {.size = kFootButton, .icon = Icon::Refresh});
    // Trying again goes through the ordinary login handler and has no path of its own.
    lobby.retryButton->onClick.add(lobby, &LobbyMainPanel::OnLoginButtonClicked);
}

// The lobby's hub: it shows who is riding and on which track, and offers three ways into a room.
void addSelectionPanel(LobbyMainPanel& lobby, Object parent, World& world) {
    const Panel panel = addPanelWindow(parent, "SelectionPanel", "Online");
    lobby.SelectionPanel = panel.root;
    panel.close.onClick.add(panel.root.add<gamemenu>(), &gamemenu::lobbystapois);

    const int track = world.prefs().getInt(lobby::kTrackKey);
    // The saved number is used as an index, so it is checked at both ends. One out of range leaves
    // the name blank here, while the create panel falls back to track 0.
    const std::string_view trackName = track >= 0 && track < lobby::kTrackCount ? kTrackNames[track] : "";
    addLine(panel.sheet, "riding as", joined("Riding as ", world.prefs().getText(keys::playerName)),
            {-kInner / 2, kTop - 20}, kInner / 2, theme::strong);
    addLine(panel.sheet, "track", joined("Your track: ", trackName), {-kInner / 2, kTop - 48}, kInner / 2,
            theme::note);

    constexpr Grid kCards{.columns = 1, .cell = {kInner, 104}, .gap = 14, .top = kTop - 80};
    struct Choice {
        std::string_view name;
        Icon icon;
        Color tint;
        std::string_view title, description;
    };
    constexpr Choice kChoices[] = {
        {"createroom", Icon::Plus, theme::accent, "Create a room",
         "Name it, and up to three friends join you"},
        {"joinrandom", Icon::People, theme::good, "Join a random room", "Ride with whoever is waiting"},
        {"roomlist", Icon::Map, theme::cool, "Room list", "Every open room, with its track and riders"},
    };
    // The index and the choice advance together, so the cards stand in the table's order.
    for (int index = 0; const Choice& choice : kChoices) {
        Button& card = addCard(panel.sheet, choice.name, kCards.at(index++),
                               {kCards.cell, choice.icon, choice.tint, choice.title, choice.description});
        // The last branch takes every other name: a fourth choice without a test of its own would
        // open the room list. The text given to `SetActivePanel` is the name under which
        // `addCreateRoomPanel` makes its window.
        if (choice.name == "createroom")
            card.onClick.add(lobby, &LobbyMainPanel::SetActivePanel, "CreateRoomPanel");
        else if (choice.name == "joinrandom")
            card.onClick.add(lobby, &LobbyMainPanel::OnJoinRandomRoomButtonClicked);
        else
            card.onClick.add(lobby, &LobbyMainPanel::OnRoomListButtonClicked);
    }
}

void addCreateRoomPanel(LobbyMainPanel& lobby, Object parent, World& world) {
    const Panel panel = addPanelWindow(parent, "CreateRoomPanel", "Create a room");
    lobby.CreateRoomPanel = panel.root;
    panel.close.onClick.add(lobby, &LobbyMainPanel::OnBackButtonClicked);

    addLabel(panel.sheet, "name caption", "ROOM NAME", {-kInner / 2 + 80, kTop - 24},
             {.style = theme::tag, .size = {160, 24}, .align = Align::Left});
    // The lobby keeps the group as well as the field, so the input can be hidden or moved as a
    // whole.
    lobby.huoneennimi = addGroup(panel.sheet, "huoneennimi", {0, kTop - 76});
    lobby.RoomNameInputField = addInputField(lobby.huoneennimi, "RoomNameInputField", "Room 1234", {}, kInner,
                                             int(kLongestRoomName / 2));

    const int track = world.prefs().getInt(lobby::kTrackKey);
    // Picture and name use the same checked index, so they agree: a saved 2 shows "Jump park" with
    // its icon, and a saved 7 is shown as "Town" if there are five tracks.
    const int shown = track >= 0 && track < lobby::kTrackCount ? track : 0;
    const Object card = addGroup(panel.sheet, "track card", {0, kTop - 176});
    addShape(card, "back", {},
             {.size = {kInner, 104}, .color = theme::sunken, .radius = theme::buttonRadius});
    addIconTile(card, kTrackIcons[shown], {-kInner / 2 + 56, 0}, 64, theme::cool);
    addLine(card, "track", kTrackNames[shown], {-kInner / 2 + 104, 14}, 400, {Font::Heading, 28});
    addLine(card, "track note", "Choose another in the garage's Online window", {-kInner / 2 + 104, -18}, 420,
            theme::note);

    // Drawn as switched on at first. Clicks go to a `policetoggle` on the toggle's own object and
    // not to the lobby, which keeps no reference to it.
    Toggle& police =
        addToggle(panel.sheet, "policetoggle", "Police bikes on the track", {0, kTop - 272}, kInner, true);
    police.onClick.add(police.object().add<policetoggle>(), &policetoggle::toglettaa);

    addFootButton(panel.sheet, "createback", "Back", -1, ButtonKind::Secondary, Icon::Back)
        .onClick.add(lobby, &LobbyMainPanel::OnBackButtonClicked);
    addFootButton(panel.sheet, "create", "Create", 1, ButtonKind::Primary, Icon::Plus)
        .onClick.add(lobby, &LobbyMainPanel::OnCreateRoomButtonClicked);
}

// Shown during the search. It has no bottom buttons, so the close button, bound to the same
// handler as Back elsewhere, is the player's way out.
void addJoinRandomPanel(LobbyMainPanel& lobby, Object parent) {
    const Panel panel = addPanelWindow(parent, "JoinRandomRoomPanel", "Finding a room");
    lobby.JoinRandomRoomPanel = panel.root;
    panel.close.onClick.add(lobby, &LobbyMainPanel::OnBackButtonClicked);
    addIcon(panel.sheet, Icon::People, {0, 64}, 96, theme::good);
    addLabel(panel.sheet, "joining", "Looking for an open room...", {0, -40},
             {.style = {Font::Heading, 30}, .size = {kInner, 48}});
    addLabel(panel.sheet, "joining note", "If every room is full, a new one is made for you.", {0, -88},
             {.style = {Font::Body, 20, theme::mutedText}, .size = {kInner, 32}});
}

void addRoomListPanel(LobbyMainPanel& lobby, Object parent) {
    const Panel panel = addPanelWindow(parent, "RoomListPanel", "Rooms");
    lobby.RoomListPanel = panel.root;
    panel.close.onClick.add(lobby, &LobbyMainPanel::OnBackButtonClicked);

    // Room for four rows with their gaps, 4 * (88 + 10) = 392; further rooms are reached by
    // scrolling.
    constexpr float kListHeight = 4 * (kRoomRow.y + kRowGap);
    const float listTop = kTop - 8;
    lobby.RoomListContent =
        addScrollList(panel.sheet, "room list", {0, listTop - kListHeight / 2}, {kInner, kListHeight})
            .content();
    lobby.RoomListEntryPrefab = {"RoomListEntry", roomListEntry};
    // Must match the pitch in `kListHeight`, or the list would cut through a row.
    lobby.roomRowPitch = kRoomRow.y + kRowGap;
    // Leaves out the picture for no prefix, so the index is one less than the track: `rata[0]`
    // belongs to track 1.
    lobby.rata = {spriteOf(kTrackIcons[1]), spriteOf(kTrackIcons[2]), spriteOf(kTrackIcons[3]),
                  spriteOf(kTrackIcons[4])};

    // Lies over the middle of the list but belongs to the sheet, so emptying the list's content
    // does not remove it.
    lobby.emptyListNote = addGroup(panel.sheet, "no rooms", {0, listTop - kListHeight / 2});
    addIcon(lobby.emptyListNote, Icon::Map, {0, 48}, 72, theme::mutedText);
    addLabel(lobby.emptyListNote, "no rooms text",
             "No open rooms yet. Make one, and friends will see it here.", {0, -32},
             {.style = {Font::Body, 22, theme::mutedText}, .size = {kInner, 32}});

    addFootButton(panel.sheet, "listback", "Back", -1, ButtonKind::Secondary, Icon::Back)
        .onClick.add(lobby, &LobbyMainPanel::OnBackButtonClicked);
    addFootButton(panel.sheet, "listrandom", "Join a random room", 1, ButtonKind::Secondary, Icon::People)
        .onClick.add(lobby, &LobbyMainPanel::OnJoinRandomRoomButtonClicked);
}

// The room itself: riders, a hint, and the buttons to leave or start. The window is made without a
// title, since the lobby writes it through `roomTitle`.
void addInsideRoomPanel(LobbyMainPanel& lobby, Object parent) {
    const Panel panel = addPanelWindow(parent, "InsideRoomPanel", "");
    lobby.InsideRoomPanel = panel.root;
    // Depends on `addWindow` making a child named "title" even for an empty text.
    lobby.roomTitle = panel.sheet.child("title").get<Text>();
    // Closing calls the leave handler, as the Leave button does. The Back handler of the other
    // panels is not used here.
    panel.close.onClick.add(lobby, &LobbyMainPanel::OnLeaveGameButtonClicked);

    lobby.roomHint = addLine(panel.sheet, "roomhint", "", {-kInner / 2, kTop - 16}, kInner, theme::note);
    // A plain group without scrolling. A rider and up to three friends need four rows of 68 + 8 =
    // 76, or 304 in all.
    lobby.PlayerListContent = addGroup(panel.sheet, "players", {0, kTop - 40});
    lobby.PlayerListEntryPrefab = {"PlayerListEntry", playerListEntry};
    lobby.playerRowPitch = kPlayerRow.y + 8;

    addFootButton(panel.sheet, "leaveroom", "Leave", -1, ButtonKind::Secondary, Icon::Leave)
        .onClick.add(lobby, &LobbyMainPanel::OnLeaveGameButtonClicked);
    lobby.StartGameButton =
        addFootButton(panel.sheet, "StartGameButton", "Start race", 1, ButtonKind::Primary, Icon::Flag);
    lobby.StartGameButton->onClick.add(lobby, &LobbyMainPanel::OnStartGameButtonClicked);
}

} // namespace

void buildLobbyScene(Scene& scene) {
    // Goes before the camera is looked up, so that everything the rooms add is in the scene when
    // the listener is attached.
    buildGarageRooms(scene);
    scene.find("Main Camera").add<AudioListener>();
    addSoundPlayer(scene);
    addMusic(scene);

    const Object canvas = Canvas::create(scene);
    // Belongs to the canvas and not to a panel, so it stays in view whichever panel is active.
    Button& garage =
        addButton(addAnchored(canvas, "way out", edge::topLeft, {104, -56}), "togarage", "Garage", {},
                  {.size = {160, theme::touch}, .kind = ButtonKind::Glass, .icon = Icon::Garage});
    garage.onClick.add(garage.object().add<gamemenu>(), &gamemenu::lobbystapois);

    const Object panels = addGroup(canvas, "LobbyPanel");
    // Added before the panels, because each function below writes into its fields. All six have to
    // run, or some of those fields stay unset.
    LobbyMainPanel& lobby = panels.add<LobbyMainPanel>();
    World& world = scene.world();
    addLoginPanel(lobby, panels);
    addSelectionPanel(lobby, panels, world);
    addCreateRoomPanel(lobby, panels, world);
    addJoinRandomPanel(lobby, panels);
    addRoomListPanel(lobby, panels);
    addInsideRoomPanel(lobby, panels);
}

} // namespace kickstand
