/*
 * Tests the lobby from its naming rules up to a full room. The naming test calls the lobby
 * functions directly; the others run several phones in one process against a real server on
 * loopback. A script drives one phone at a time, and the fixture then runs frames on all of them
 * so that the news spreads. Checks read both the room state and what the screen shows, and cover
 * joining, refusal, a change of owner, a lost server and the score list.
 */
#include "online/room/lobby.h"

#include "online/room/player_overview.h"

#include "content/game_content.h"
#include "drive/driver.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs.h"
#include "platform/rooms/rooms.h"
#include "platform/system/frame_pacer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/server.h"
#include "shared/keys.h"
#include "shared/scenes.h"
#include "support/test_world.h"

#include <deque>

namespace kickstand {
namespace {

TEST(LobbyRoomNames, CarryTheTrackAndShowWithoutIt) {
    // A fixed seed makes the numbered names the same on each run.
    Random random(1);
    EXPECT_EQ(lobby::roomName("fast", 2, random), "x2t-fast");
    // Tracks 0 and 7 add no marker, so the typed name stays as it is.
    EXPECT_EQ(lobby::roomName("fast", 0, random), "fast");
    EXPECT_EQ(lobby::roomName("fast", 7, random), "fast");
    for (const int track : {0, 3, 9}) {
        const std::string numbered = lobby::roomName("", track, random);
        // Nine characters are \"Room \" and four digits. The size is asserted first because the
        // lines below cut the name at the fifth character and read a number from the rest.
        ASSERT_EQ(numbered.size(), 9u) << numbered;
        EXPECT_EQ(numbered.substr(0, 5), "Room ");
        EXPECT_GE(std::stoi(numbered.substr(5)), 1000);
    }

    EXPECT_EQ(lobby::shownName("x2t-fast"), "fast");
    // Markers are taken out wherever they stand, not just at the front: three of them go here and
    // \"my room\" is left.
    EXPECT_EQ(lobby::shownName("x1t-my x1t-x3t-room"), "my room");
    EXPECT_EQ(lobby::trackInName("x2t-fast"), 2);
    EXPECT_EQ(lobby::trackInName("x4t-x1t-both"), 4); // the later test wins
    EXPECT_EQ(lobby::trackInName("Room 1234"), 0);

    EXPECT_EQ(lobby::trackScene(0), "touchonline");
    // Track numbers count from 0 and scene names from 1, with the first scene bare: track 3 gives
    // touchonline4. Numbers outside the tracks give an empty name.
    EXPECT_EQ(lobby::trackScene(3), "touchonline4");
    EXPECT_EQ(lobby::trackScene(5), "");
    EXPECT_EQ(lobby::trackScene(-1), "");
}

/// The game, with a bare stand-in for each room scene, so that a start can be seen to arrive.
Content gameWithRoomScenes() {
    Content content = gameContent();
    constexpr std::pair<int, const char*> kRoomScenes[] = {{5, "touchonline"},
                                                           {12, "touchonline2"},
                                                           {9, "touchonline3"},
                                                           {11, "touchonline4"},
                                                           {8, "touchonline5"}};
    for (const auto& [index, name] : kRoomScenes)
        content.addScene(index, name, [](Scene& scene) { scene.create("track"); });
    return content;
}

// One player's phone: a world and the driver that plays scripts on it. The world is declared first
// because the driver is built from it.
struct Phone {
    TestWorld world;
    drive::Driver driver{world};

    Phone(const ServerLink& link) : world(gameWithRoomScenes(), WorldSettings{.server = link}) {}

    void play(std::string_view script) { driver.run(script); }
    std::string value(std::string_view name) { return driver.value(name); }
    bool shows(std::string_view name) { return value(joined("onscreen:", name)) == "1"; }
    Rooms& rooms() { return world.rooms(); }
    LobbyMainPanel& lobby() { return world.find("LobbyPanel").get<LobbyMainPanel>(); }
    std::string roomTitle() { return lobby().roomTitle->text(); }
    // The list of entries may be null, and that counts as no rows.
    std::size_t playerRows() { return lobby().playerListEntries ? lobby().playerListEntries->size() : 0; }
};

/// Phones in one process, in the lobby, with a server of their own on loopback.
struct Lobby : testing::Test {
    // The server is optional so that a test can destroy it midway with reset. It is declared
    // before the phones, so at the end of a test the phones go first.
    std::optional<Server> server{std::in_place};
    // Tests hold references to phones while they add more. Adding at the end of a deque leaves
    // those references valid, where a vector could move its elements.
    std::deque<Phone> phones;

    Phone& addPhone(const std::string& name, int track = 0, float timeout = 60) {
        // The address is copied into the lambda, so the link can still be asked for it after the
        // server is gone.
        return addPhone(name, track,
                        {.locate = [address = server->address()] { return address; },
                         .waitsForAnswers = true,
                         .timeout = timeout});
    }

    Phone& addPhone(const std::string& name, int track, const ServerLink& link) {
        Phone& phone = phones.emplace_back(link);
        // Name, track and coins are stored before the lobby is loaded, so that the scene finds
        // them when it starts.
        phone.world.prefs().setText(keys::playerName, name);
        phone.world.prefs().setInt(lobby::kTrackKey, track);
        phone.world.prefs().setInt(keys::coins, 5000);
        phone.world.prefs().setInt("newplayergarages", 1); // the garage has been seen
        phone.world.loadScene(SceneIndex::Lobby);
        phone.world.runFrames(2);
        return phone;
    }

    /// Every phone runs frames, so that each hears what the others did.
    /// In real time, so that the server's thread has its turn however busy the machine is.
    void settle(int frames = 30) {
        // The loop gives every phone one frame per turn, so no phone gets far ahead of the others.
        // The default 30 frames are half a second at 60 a second.
        FramePacer pacer;
        for (int frame = 0; frame < frames; ++frame) {
            pacer.waitForFrames();
            for (Phone& phone : phones)
                phone.world.frame();
        }
    }

    /// In real time, with a minute's patience.
    bool runUntil(const std::function<bool()>& done) {
        FramePacer pacer;
        // 3600 frames are 60 seconds at 60 a second. The condition is tested before each frame, so
        // one that already holds costs no frame.
        for (int frame = 0; frame < 3600 && !done(); ++frame) {
            pacer.waitForFrames();
            for (Phone& phone : phones)
                phone.world.frame();
        }
        // Asked once more, so that a condition met by the very last frame still counts.
        return done();
    }
};

TEST_F(Lobby, FourRidersCreateListJoinAndGetReadyAndTheOwnersStartTakesThemToItsTrack) {
    Phone& owner = addPhone("Aino", 1);
    EXPECT_TRUE(owner.shows("createroom"));
    owner.play("tap createroom\ntap create\nwait 0.2");
    ASSERT_TRUE(owner.rooms().room());
    // The room's real name carries the track marker, while the title on the screen leaves it out.
    EXPECT_EQ(owner.rooms().room()->name, "x1t-Aino's room");
    EXPECT_EQ(owner.roomTitle(), "Aino's room");
    EXPECT_TRUE(owner.shows("PlayerReadyButton"));
    EXPECT_FALSE(owner.shows("StartGameButton"));

    Phone& lister = addPhone("Eero");
    lister.play("tap roomlist\nwait 0.2");
    EXPECT_EQ(lister.value("text:RoomNameText"), "Aino's room");
    EXPECT_EQ(lister.value("text:RoomPlayersText"), "1 / 4");
    // The picture follows the track in the room's name: track 1 shows rata[0].
    EXPECT_EQ(lister.world.find("RoomListEntry(Clone)").child(0).get<Image>().sprite, lister.lobby().rata[0]);

    // The list follows the room while it is watched.
    Phone& second = addPhone("Ilona");
    second.play("tap joinrandom\nwait 0.2");
    // The script ran only the second phone, so the lister needs frames of its own to hear of the
    // change.
    settle();
    EXPECT_EQ(lister.value("text:RoomPlayersText"), "2 / 4");
    lister.play("tap Join\nwait 0.2");
    Phone& fourth = addPhone("Oona");
    fourth.play("tap roomlist\nwait 0.2\ntap Join\nwait 0.2");
    settle();
    for (Phone* phone : {&owner, &lister, &second, &fourth}) {
        ASSERT_TRUE(phone->rooms().room()) << phone->value("pref:myname");
        EXPECT_EQ(phone->rooms().room()->players.size(), 4u);
        EXPECT_EQ(phone->playerRows(), 4u);
    }
    EXPECT_EQ(second.roomTitle(), "Aino's room");

    // A fifth is refused, from the list and at random, and the full room stays as it was.
    Phone& fifth = addPhone("Veikko");
    fifth.play("tap roomlist\nwait 0.2");
    EXPECT_EQ(fifth.value("text:RoomPlayersText"), "4 / 4");
    fifth.play("tap Join\nwait 0.2");
    EXPECT_FALSE(fifth.rooms().room());
    EXPECT_TRUE(fifth.shows("joinrandom"));
    // The only other room is full, so a random join ends in a new room with a numbered name.
    fifth.play("tap joinrandom\nwait 0.2");
    ASSERT_TRUE(fifth.rooms().room());
    EXPECT_EQ(fifth.rooms().room()->name.substr(0, 5), "Room ");
    settle();
    EXPECT_EQ(owner.rooms().room()->players.size(), 4u);

    // Only the owner sees the start, and only once all four are ready.
    for (Phone* phone : {&lister, &second, &owner}) {
        // After each of these three at least one rider is still not ready, so the button must stay
        // hidden. The owner comes last of them, to show that the owner's own readiness is not
        // enough.
        phone->play("tap PlayerReadyButton\nwait 0.1");
        settle();
        EXPECT_FALSE(owner.shows("StartGameButton"));
    }
    fourth.play("tap PlayerReadyButton\nwait 0.1");
    settle();
    EXPECT_TRUE(owner.shows("StartGameButton"));
    for (Phone* phone : {&lister, &second, &fourth})
        EXPECT_FALSE(phone->shows("StartGameButton"));
    EXPECT_EQ(fourth.world.find("PlayerListEntry(Clone)").child("PlayerReadyText").get<Text>().text(),
              "Ready");

    // Track 1 leads to touchonline2. The phones that didn't tap anything must arrive too, and the
    // fifth, in its own room, must stay in the lobby.
    owner.play("tap StartGameButton");
    settle();
    for (Phone* phone : {&owner, &lister, &second, &fourth}) {
        EXPECT_EQ(phone->world.sceneName(), "touchonline2");
        EXPECT_EQ(phone->rooms().room()->scene, "touchonline2");
    }
    EXPECT_EQ(fifth.world.sceneIndex(), SceneIndex::Lobby);
}

/// Someone else joins while a finger is down on the room's Join: the list shows the new count, and when the
/// finger lifts, it joins as the player meant.
TEST_F(Lobby, AJoinThatIsPressedAsTheListChangesStillJoins) {
    Phone& owner = addPhone("Aino", 1);
    owner.play("tap createroom\ntap create\nwait 0.1");
    Phone& lister = addPhone("Eero");
    // The script ends with the finger still down, and the press stays open across the scripts and
    // frames that follow.
    lister.play("tap roomlist\nwait 0.1\nhold Join");
    EXPECT_EQ(lister.value("text:RoomPlayersText"), "1 / 4");

    Phone& other = addPhone("Ilona");
    other.play("tap joinrandom\nwait 0.1");
    // The new count must be on the screen before the finger lifts; otherwise the release would not
    // test a list that changed under it.
    ASSERT_TRUE(runUntil([&] { return lister.value("text:RoomPlayersText") == "2 / 4"; }));
    lister.play("release Join\nwait 0.1");
    ASSERT_TRUE(lister.rooms().room());
    EXPECT_TRUE(lister.shows("PlayerReadyButton"));
    settle();
    EXPECT_EQ(owner.rooms().room()->players.size(), 3u);
}

TEST_F(Lobby, TheOwnerLeavingHandsTheRoomToTheNextAndTheListSeesItGo) {
    Phone& owner = addPhone("Aino");
    Phone& guest = addPhone("Eero");
    Phone& watcher = addPhone("Ilona");
    watcher.play("tap roomlist\nwait 0.1");
    EXPECT_TRUE(watcher.shows("no rooms"));

    // The name field is already filled with \"Aino's room\", and the typed words are added at its
    // end.
    owner.play("tap createroom\ntap RoomNameInputField\ntype \" two\"\ntap create\nwait 0.1");
    settle();
    EXPECT_EQ(watcher.value("text:RoomNameText"), "Aino's room two");
    guest.play("tap joinrandom\ntap PlayerReadyButton\nwait 0.1");
    settle();
    // The guest is ready but not the owner, so there is nothing to start yet.
    EXPECT_FALSE(guest.shows("StartGameButton"));

    owner.play("tap leaveroom\nwait 0.1");
    // Once the owner has gone the guest is alone, already ready, and owns the room, so the start
    // button appears without another tap.
    ASSERT_TRUE(runUntil([&] { return guest.rooms().isRoomOwner() && guest.shows("StartGameButton"); }));
    EXPECT_TRUE(owner.shows("joinrandom"));
    EXPECT_TRUE(guest.shows("StartGameButton"));
    EXPECT_EQ(guest.playerRows(), 1u);
    EXPECT_TRUE(guest.shows("owner"));

    // The last rider leaves, and the room must vanish from the watcher's list.
    guest.play("tap \"InsideRoomPanel close\"\nwait 0.1");
    EXPECT_TRUE(runUntil([&] { return watcher.shows("no rooms"); }));
}

TEST_F(Lobby, AKilledOrMissingServerLeavesAScreenThatWorksAndTheCoins) {
    // A timeout of 2 in place of the usual 60 lets the lost server be noticed well within the
    // wait.
    Phone& rider = addPhone("Aino", 0, 2);
    rider.play("tap createroom\ntap create\nwait 0.1");
    ASSERT_TRUE(rider.rooms().room());

    // This destroys the server while the rider is inside the room.
    server.reset();
    ASSERT_TRUE(runUntil([&] { return rider.shows("retry"); }));
    EXPECT_EQ(rider.value("text:loginstatus"), "The server cannot be reached.\nTry again later.");
    EXPECT_FALSE(rider.rooms().room());
    EXPECT_EQ(rider.playerRows(), 0u);
    rider.play("tap togarage\nwait 0.1");
    EXPECT_EQ(rider.world.sceneIndex(), SceneIndex::Garage);
    EXPECT_EQ(rider.value("pref:coins"), "5000");

    // This phone never had a server: nothing is expected to answer at that port.
    Phone& stranded = addPhone(
        "Eero", 0, {.locate = [] { return ServerAddress{.host = "127.0.0.1", .port = 9}; }, .timeout = 1});
    ASSERT_TRUE(runUntil([&] { return stranded.shows("retry"); }));
    // Retry must really try again, so the status goes back to connecting before the button
    // returns.
    stranded.play("tap retry");
    EXPECT_EQ(stranded.value("text:loginstatus"), "Connecting...");
    ASSERT_TRUE(runUntil([&] { return stranded.shows("retry"); }));
    EXPECT_EQ(stranded.value("pref:coins"), "5000");
}

TEST_F(Lobby, TheScoreListPutsTheLastToJoinFirstAndForgetsThoseWhoLeft) {
    for (const char* name : {"Aino", "Eero", "Ilona"}) {
        Phone& phone = addPhone(name);
        // The first phone opens the room and the later ones join it. The scores follow the order
        // of joining: 10, 20 and 30.
        phone.play(phones.size() == 1 ? "tap createroom\ntap create\nwait 0.1" : "tap joinrandom\nwait 0.1");
        phone.rooms().setScore(10 * int(phones.size()));
    }
    settle();
    Phone& first = phones[0];
    const Object panel = first.world.create("playerlist");
    Text& list = panel.add<Text>(TextSettings{.text = "Riders"});
    panel.add<PlayerOverviewPanel>().playerlistss = list;
    first.world.runFrames(1);
    // Before the first refresh the names are added below the text the list already had, in order
    // of joining and without scores.
    EXPECT_EQ(list.text(), "Riders\nAino\nEero\nIlona");

    // 310 frames are a little over five seconds at 60 a second, enough for one refresh, which
    // replaces the whole text.
    settle(5 * 60 + 10);
    EXPECT_EQ(list.text(), "(Score:30) Ilona\n(Score:20) Eero\n(Score:10) Aino\n");
    phones[1].play("tap leaveroom\nwait 0.1");
    settle(30);
    // Half a second after Eero left, the list still shows him, because it is rewritten only at its
    // next refresh.
    EXPECT_EQ(list.text(), "(Score:30) Ilona\n(Score:20) Eero\n(Score:10) Aino\n");
    settle(5 * 60 + 10);
    EXPECT_EQ(list.text(), "(Score:30) Ilona\n(Score:10) Aino\n");
}

} // namespace
} // namespace kickstand
