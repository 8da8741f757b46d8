/*
 * Rides a two-phone race in which one phone reaches the server through a lossy relay, and checks
 * what that phone sees. One test counts the start popups and measures how evenly the owner's bike
 * moves there. The other adds a bare transport client that speaks the room protocol by hand, first
 * properly and then with a broken pose, and both phones must lose it and keep their room.
 */
#include "online/room/race_bike.h"
#include "platform/core/scene.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/protocol.h"
#include "platform/rooms/transport.h"
#include "platform/ui/text.h"
#include "room_race.h"
#include "support/lossy_relay.h"

namespace kickstand {
namespace {

using namespace protocol;

/// The owner rides on loopback; the other phone is 150 ms away, with jitter and 5% loss.
class BadNetwork : public RoomRace {
protected:
    // The owner joins first and straight to the server; only the second phone is given the relay's
    // link.
    void SetUp() override {
        addPhone(1);
        addPhone(1, relay.link());
        gather("touchonline2");
        runSeconds(1.5f);
    }

    Phone& owner() { return phones[0]; }
    Phone& far() { return phones[1]; }

    // The copy is matched by view number. Without a match the result is an empty Object, which the
    // caller must test before use.
    Object ownersBikeOnFarPhone() {
        const int view = owner().bike().get<NetworkView>().number();
        for (const Object copy : far().world.scene().findTagged("player"))
            if (copy.get<NetworkView>().number() == view)
                return copy;
        return {};
    }

    // Each comparison adds 0 or 1, and only a text equal to the whole phrase counts.
    int popupsSaying(Phone& phone, std::string_view words) {
        int count = 0;
        for (const Text* text : phone.world.find("Canvas").getAllBelow<Text>())
            count += text->text() == words;
        return count;
    }

    // The initializer reads the server's address, so the server must already exist; as part of the
    // base class it does.
    LossyRelay relay{server->address().port};
};

TEST_F(BadNetwork, ARemoteBikeRidesWithoutJumpsAndEachStartCallArrivesOnce) {
    // The start reaches the far bike once: one popup, one countdown.
    owner().player.run("tap startbutton");
    int mostPopups = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // The highest count of all polls is kept, since a second popup could be gone again by
            // the time the countdown ends.
            mostPopups = std::max(mostPopups, popupsSaying(far(), "Starting race in 3"));
            return far().bike().get<RaceBike>().laskeecompetition;
        },
        8));
    EXPECT_EQ(mostPopups, 1);

    // Off the grid and down the straight: the far phone's copy moves on evenly, frame after frame.
    owner().player.run("hold Accel");
    runSeconds(3);
    const Object copy = ownersBikeOnFarPhone();
    ASSERT_TRUE(copy);
    std::vector<float> steps;
    Vec3 last = copy.position();
    // One step is measured per frame. A copy that stood still and then caught up would give some
    // steps near 0 and one far above the mean.
    for (int frame = 0; frame < 240; ++frame) {
        runFrames(1);
        steps.push_back(distance(last, copy.position()));
        last = copy.position();
    }
    float total = 0;
    for (float step : steps)
        total += step;
    const float mean = total / float(steps.size());
    EXPECT_GT(mean, 0.1f) << "it moves";
    // With a mean of 0.3 metres, for example, a single frame may move the copy less than 0.75
    // metres.
    for (float step : steps)
        EXPECT_LT(step, 2.5f * mean);
    EXPECT_LT(distance(copy.position(), owner().bike().position()), 15)
        << "a quarter of a second behind, and a bit";
}

TEST_F(BadNetwork, APeerThatSendsANanPoseIsDroppedAndTheRideGoesOn) {
    Transport intruder({.mostPeers = 1});
    int number = 0;
    // As soon as it is connected the client says hello and asks for the room by name; the answer
    // that it joined carries its player number.
    const Transport::Handlers handlers{[&](PeerId peer) {
                                           intruder.send(peer, encodeRequest(Hello{}));
                                           intruder.send(peer,
                                                         encodeRequest(JoinRoom{std::string("x2t-race")}));
                                       },
                                       [&](PeerId, std::string_view packet) {
                                           if (const std::optional<Notice> notice = decodeNotice(packet))
                                               if (const auto* joined = std::get_if<Joined>(&*notice))
                                                   number = joined->number;
                                       },
                                       [](PeerId) {}};
    intruder.connect(resolveHost(server->address().host), server->address().port);
    ASSERT_TRUE(runUntil(
        [&] {
            // The client has no world to run it, so each wait has to poll it, or its packets would
            // not be handled.
            intruder.poll(handlers, 0);
            return number != 0 && owner().rooms().room()->players.size() == 3;
        },
        10));

    // View numbers are shared out by player, so the client builds one from the number it was
    // given. The pose sent later uses the same view.
    intruder.send(0, encodeRequest(Spawn{number * kViewsPerPlayer + 1, std::string("mopo1"), {}}));
    const auto bikesOn = [](Phone& phone) { return phone.world.scene().findTagged("player").size(); };
    ASSERT_TRUE(runUntil(
        [&] {
            intruder.poll(handlers, 0);
            return bikesOn(owner()) == 3 && bikesOn(far()) == 3;
        },
        5))
        << "an honest spawn is let through";

    // Only x is not a number; y and z are ordinary zeros.
    ViewState nan{2, {{std::nanf(""), 0, 0}}};
    intruder.send(0, encodeRequest(Update{number * kViewsPerPlayer + 1, nan}), Delivery::Latest);
    // Dropped, it keeps its place for a while, as anyone who drops out does.
    const auto gone = [&](Phone& phone) {
        // A phone that has lost its own room also counts the player as gone, which is why the
        // rooms are checked separately after the wait.
        const RoomPlayer* seen = phone.rooms().room() ? phone.rooms().room()->player(number) : nullptr;
        return !seen || seen->inactive;
    };
    ASSERT_TRUE(runUntil(
        [&] {
            intruder.poll(handlers, 0);
            return gone(owner()) && gone(far());
        },
        3));
    EXPECT_TRUE(owner().rooms().room());
    EXPECT_TRUE(far().rooms().room());
    EXPECT_EQ(bikesOn(owner()), 2);
    EXPECT_EQ(bikesOn(far()), 2);
    // The bad value must not have reached a bike that is still there.
    for (Phone& phone : phones)
        for (const Object bike : phone.world.scene().findTagged("player"))
            EXPECT_FALSE(std::isnan(bike.position().x));
}

} // namespace
} // namespace kickstand
