/*
 * Drives a RoomHub without a network: encoded requests go in through received, and the hub's two
 * callbacks record what it sends and whom it drops. Hub sets up a room with two riders and gives
 * tests the notices of one kind that a peer heard. The tests pass the time themselves with
 * advanceTo, so ten seconds cost no waiting. Together they cover refused requests, rates,
 * ownership, lost connections, the size of lobby lists, broken text and random input.
 */
#include "server/rooms/room_hub.h"

#include "platform/core/log.h"
#include "support/fuzz.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace kickstand {
namespace {

using namespace protocol;

// These name connections, not players. The room numbers its players from 1 in the order they join,
// so peer 0 is player 1 and peer 1 is player 2.
constexpr PeerId kOwner = 0, kGuest = 1, kThird = 2;

/// A hub whose peers are numbers, with a room "yard" in which the owner rides a police bike and a guest a
/// moped.
struct Hub {
    // The log and both records are declared before the hub because its callbacks write to them:
    // they must exist before it and outlive it.
    Log log;
    std::map<PeerId, std::vector<Notice>> heard;
    std::set<PeerId> dropped;
    // Every packet the hub sends is decoded here, so value() makes a test fail on a notice that
    // the client's decoder would refuse.
    RoomHub hub{{[this](PeerId peer, std::string_view packet, Delivery) {
                     heard[peer].push_back(decodeNotice(packet).value());
                 },
                 [this](PeerId peer) { dropped.insert(peer); }},
                log};

    // The order matters: the owner must create the room before the guest can join, and the views
    // 1001 and 2001 belong to players 1 and 2. What was heard so far is forgotten, so that tests
    // count only their own notices.
    Hub() {
        arrive(kOwner, CreateRoom{{"yard"}, {.playerTimeToLive = 10'000}});
        arrive(kGuest, JoinRoom{{"yard"}});
        say(kOwner, Spawn{1001, {"mopo26"}});
        say(kGuest, Spawn{2001, {"mopo1"}});
        heard.clear();
    }

    void say(PeerId peer, const Request& request) { hub.received(peer, encodeRequest(request)); }

    // The return key is made from the peer's id, so a peer that arrives a second time shows the
    // same key and can be given its old place.
    void arrive(PeerId peer, const Request& first) {
        hub.connected(peer);
        say(peer, Hello{.returnKey = std::to_string(peer)});
        say(peer, first);
    }

    // Gives copies in the order heard. A peer that heard nothing gives an empty list, on which
    // at(0) throws and so fails the test.
    template <class Message>
    std::vector<Message> all(PeerId peer) {
        std::vector<Message> found;
        for (const Notice& notice : heard[peer])
            if (const auto* match = std::get_if<Message>(&notice))
                found.push_back(*match);
        return found;
    }
};

TEST(RoomHub, APeerThatBreaksTheRulesIsDroppedAndNothingOfItReachesTheOthers) {
    // A valid update of the guest's own bike. The first cases damage it, so that the damage alone
    // is the reason for the refusal.
    const std::string update = encodeRequest(Update{2001});
    // All of these are sent by the guest, player 2. Some are malformed; others are well formed but
    // concern what belongs to player 1, or name something the hub does not let this player do.
    const std::pair<const char*, std::string> breaches[] = {
        {"empty", ""},
        {"truncated", update.substr(0, update.size() - 1)},
        {"trailing bytes", update + 'x'},
        {"oversized", update + std::string(kLargestRequest, '\0')},
        {"unknown message", "\x7e"},
        {"broken text", encodeRequest(SetNickname{{"abc"}}).replace(2, 1, "\xff")},
        {"NaN pose", encodeRequest(Update{2001, {1, {{NAN, 0, 0}}}})},
        {"no rotation", encodeRequest(Update{2001, {1, {{}, {0, 0, 0, 0}}}})},
        {"another's bike", encodeRequest(Update{1001})},
        {"another's number", encodeRequest(Spawn{1002, {"mopo1"}})},
        {"unlisted template", encodeRequest(Spawn{2002, {"haasterata1"}})},
        {"unlisted call", encodeRequest(Call{1001, {"resetcareer"}})},
        {"start", encodeRequest(Call{1001, {"startracee"}})},
        {"lights", encodeRequest(Call{1001, {"valot1"}})},
        {"knock-down", encodeRequest(Call{1001, {"kaataa"}})},
        {"catch by a moped", encodeRequest(Call{2001, {"poliisikaato"}})},
        {"scene", encodeRequest(LoadScene{{"touchonline"}})},
        {"closing the room", encodeRequest(SetAccess{false, false})},
        {"taking the police car", encodeRequest(RequestOwnership{kFirstOwnersView})},
        {"second greeting", encodeRequest(Hello{})},
    };
    for (const auto& [what, packet] : breaches) {
        // A breach costs the guest its connection, so each case needs a new room.
        Hub room;
        room.hub.received(kGuest, packet);
        EXPECT_EQ(room.dropped, std::set{kGuest}) << what;
        // Exactly two notices, and both of the kinds counted below: the guest's bike goes and the
        // guest leaves. A relayed breach would be a third.
        EXPECT_EQ(room.heard[kOwner].size(), 2u) << what;
        EXPECT_EQ(room.all<Despawned>(kOwner).size() + room.all<PlayerLeft>(kOwner).size(), 2u) << what;
    }

    // Owning the room is no licence either: a scene that is not accepted drops the owner too.
    Hub room;
    room.say(kOwner, LoadScene{{"garage"}});
    EXPECT_EQ(room.dropped, std::set{kOwner});
}

TEST(RoomHub, AFloodIsCutOffButARidersRateIsNot) {
    Hub room;
    // Covers 100 seconds at 60 frames a second. The owner sends 60 updates a second and the guest
    // 600, and the guest goes on sending after it has been dropped.
    for (int frame = 0; frame < 6000; ++frame) {
        room.hub.advanceTo(frame / 60.0);
        room.say(kOwner, Update{1001});
        for (int i = 0; i < 10; ++i)
            room.say(kGuest, Update{2001});
    }
    EXPECT_EQ(room.dropped, std::set{kGuest});
    // The guest sends ten updates a frame, so fewer than 1000 means that less than 100 frames'
    // worth, about 1.7 seconds, got through.
    EXPECT_LT(room.all<Update>(kOwner).size(), 1000u);
}

TEST(RoomHub, TheServerStampsTheSenderAndComparesBeforeItSets) {
    Hub room;
    // The guest claims to be player 1, but the owner must see player 2.
    room.say(kGuest, Call{.view = 1001, .operation = {"poliisikaato"}, .sender = 1});
    EXPECT_EQ(room.all<Call>(kOwner).at(0).sender, 2);

    // The second list holds the values that must still be in place for the first to be set. "turn"
    // goes from 1 to 2, so the guest's change, which still expects 1, comes too late and 2
    // remains.
    room.say(kOwner, SetRoomProperties{{{"turn", 1}}});
    room.say(kOwner, SetRoomProperties{{{"turn", 2}}, {{"turn", 1}}});
    room.say(kGuest, SetRoomProperties{{{"turn", 3}}, {{"turn", 1}}});
    EXPECT_EQ(propertyOf<int>(room.all<RoomPropertiesChanged>(kGuest).back().changes, "turn"), 2);
}

TEST(RoomHub, ADroppedOwnerHandsOverAndKeepsAPlaceForTenSeconds) {
    Hub room;
    room.say(kOwner, SetPlayerProperties{{{"score", 70}}});
    room.arrive(kThird, JoinRoom{{"yard"}});
    // The yard is the only room, so this peer lands there as player 4 and the room is full.
    room.arrive(3, JoinRandomRoom{});
    room.hub.gone(kOwner);
    // Both places are now held for 10,000 ms from time 0, and the room passes to player 2, the
    // guest.
    room.hub.gone(kThird);
    EXPECT_EQ(room.all<OwnerChanged>(kGuest).at(0).number, 2);

    // At 9.5 seconds the lost players still count, so a newcomer finds no place, while the owner's
    // key brings back number 1 and its score.
    room.hub.advanceTo(9.5);
    room.arrive(4, JoinRoom{{"yard"}});
    EXPECT_EQ(room.all<JoinFailed>(4).size(), 1u);
    room.arrive(kOwner, JoinRoom{{"yard"}});
    const Joined back = room.all<Joined>(kOwner).at(0);
    EXPECT_EQ(back.number, 1);
    EXPECT_EQ(propertyOf<int>(back.room.player(1)->properties, "score"), 70);

    // Player 3's place has now run out. Peer 4 is still connected and has greeted, so it only asks
    // again, as a second Hello would get it dropped. It becomes player 5: the number 3 is not
    // given out anew.
    room.hub.advanceTo(10.5);
    room.say(4, JoinRoom{{"yard"}});
    EXPECT_EQ(room.all<Joined>(4).at(0).number, 5);
}

TEST(RoomHub, AFullLobbyOfLongNamesIsListedInPacketsThatFit) {
    Log log;
    std::vector<std::size_t> sizes;
    std::set<std::string> listed;
    // Lies outside the ids 0 to 999 of the peers that create rooms.
    constexpr PeerId kWatcher = 5000;
    RoomHub hub{{[&](PeerId peer, std::string_view packet, Delivery) {
                     const Notice notice = decodeNotice(packet).value();
                     const auto* list = std::get_if<RoomListChanged>(&notice);
                     if (peer != kWatcher || !list)
                         return;
                     sizes.push_back(packet.size());
                     for (const RoomInfo& room : list->rooms)
                         listed.insert(room.name);
                 },
                 [](PeerId) {}},
                log};
    const auto say = [&](PeerId peer, const Request& request) { hub.received(peer, encodeRequest(request)); };
    for (PeerId peer = 0; peer < 1000; ++peer) {
        hub.connected(peer);
        say(peer, Hello{});
        // Pads the id with zeros on the left up to the longest name allowed, so the names are all
        // different and as costly to list as they can be.
        say(peer, CreateRoom{{fmt::format("{:0>{}}", peer, kLongestRoomName)}});
    }
    hub.connected(kWatcher);
    say(kWatcher, Hello{});
    say(kWatcher, WatchLobby{true});
    // The names are gathered over all packets, so none may be lost where the list is split; the
    // next check proves that it was split.
    EXPECT_EQ(listed.size(), 1000u);
    EXPECT_GT(sizes.size(), 1u);
    for (const std::size_t size : sizes)
        EXPECT_LT(size, 32'000u);
}

TEST(RoomHub, LongOrBrokenTextsAreCutBeforeTheyAreSent) {
    // A line break and the first byte of a two-byte letter without its second, so the text is not
    // valid UTF-8.
    std::string shout = "\n\xc3";
    for (int i = 0; i < 200; ++i)
        shout += "\u00e4";
    const auto request = decodeRequest(encodeRequest(SetNickname{"a" + shout}));
    EXPECT_EQ(std::get<SetNickname>(request.value()).nickname.size(), kLongestNickname - 1);
}

TEST(RoomHub, BothDecodersAndTheRoomsSurviveAFuzzer) {
    const Properties some = {{"a", true}, {"b", -70000}, {"c", "text"}};
    const std::vector<Request> requests = {SetNickname{{"Aino"}},
                                           WatchLobby{true},
                                           CreateRoom{{"shed"}},
                                           JoinRoom{{"yard"}},
                                           JoinRandomRoom{},
                                           LeaveRoom{true},
                                           SetPlayerProperties{some},
                                           SetRoomProperties{some, {}},
                                           DespawnOwn{},
                                           RequestOwnership{kFirstSharedView},
                                           SetAccess{},
                                           LoadScene{{"touchonline"}},
                                           Spawn{1002, {"multivalot"}},
                                           Call{2001, {"startracee"}},
                                           Update{1001},
                                           Update{kFirstSharedView},
                                           Echo{}};
    std::vector<std::string> packets;
    packets.reserve(requests.size());
    for (const Request& request : requests)
        packets.push_back(encodeRequest(request));
    const std::string notices[] = {encodeNotice(Joined{1, {"yard", {}, some, "", 1, {{1, "Aino", some}}}}),
                                   encodeNotice(RoomListChanged{{{"yard"}, {"shed"}}}),
                                   encodeNotice(Update{})};

    // A fixed seed, so that a failure comes back on the next run.
    Random random(1);
    std::optional<Hub> room;
    for (int run = 0, runs = fuzzRuns(30'000); run < runs; ++run) {
        // Run 0 fills the optional before its first use. A new hub every 100 runs also lets the
        // clock below start again from 0, so time never runs backwards within one hub.
        if (run % 100 == 0)
            room.emplace();
        const PeerId peer = random.integer(0, 6);
        // A dropped peer connects again before it sends. Now and then one arrives without having
        // been dropped, perhaps while still connected.
        if (room->dropped.erase(peer) || random.chance(0.1f))
            room->arrive(peer, random.pick(requests));
        room->hub.advanceTo(run % 100);
        room->hub.received(peer, random.chance(0.5f) ? random.pick(packets) : mutated(packets, random));
        // A damaged notice may be refused, but one that is accepted must still decode after it is
        // encoded again.
        if (const auto notice = decodeNotice(mutated(notices, random))) {
            ASSERT_TRUE(decodeNotice(encodeNotice(*notice)));
        }
    }
}

} // namespace
} // namespace kickstand
