/*
 * Runs several game worlds in one process against a real room server and checks that they agree on
 * scene, objects, ownership and remote calls. The fixture starts the server, and addPhone adds a
 * connected world. runFrames moves the worlds on together as fast as they can go, while runUntil
 * keeps real time for things that depend on the network. The last test needs no server: it feeds
 * late and missing states to the playback and measures the movement shown.
 */
#include "platform/rooms/rooms.h"

#include "platform/rooms/network_view.h"
#include "platform/system/frame_pacer.h"
#include "server/server.h"
#include "support/lossy_relay.h"
#include "support/test_world.h"

#include <deque>

namespace kickstand {
namespace {

// Keeps the arguments of the remote calls in order of arrival, so that a loss, a repeat or a swap
// shows up when the lists are compared.
struct Puppet : Behaviour {
    std::vector<int> starts;

    void startracee(int place) { starts.push_back(place); }
    Operations operations() const override {
        static constexpr Operation table[] = {remoteOperation<Puppet, &Puppet::startracee>("startracee")};
        return table;
    }
};

Content puppetShow() {
    Content content;
    content.addScene(5, "touchonline",
                     [](Scene& scene) { scene.create("target").add<NetworkView>(kFirstSharedView); });
    // The template adds no NetworkView, yet a spawned object has one, and the tests use it.
    content.addTemplate({"mopo1", [](Object root) { root.add<Puppet>(); }});
    return content;
}

struct RoomClients : testing::Test {
    // Optional, so that a test can shut the server down midway with reset.
    std::optional<Server> server{std::in_place};
    // A deque leaves its elements in place when it grows. The Rooms references handed out earlier
    // would dangle with a vector.
    std::deque<TestWorld> phones;

    Rooms& addPhone(ServerLink link) {
        Rooms& rooms = phones.emplace_back(puppetShow(), WorldSettings{.server = link}).rooms();
        rooms.connect();
        return rooms;
    }

    Rooms& addPhone() {
        // The address is copied into the lambda, so the link does not touch the server after a
        // test has shut it down.
        return addPhone({.locate = [address = server->address()] { return address; },
                         .waitsForAnswers = true,
                         .timeout = 60});
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            for (TestWorld& phone : phones)
                phone.frame();
    }

    /// In real time, and with a minute's patience.
    bool runUntil(const std::function<bool()>& done) {
        FramePacer pacer;
        // The 3600 frames are the minute. The condition is checked before each frame and once more
        // at the end.
        for (int frame = 0; frame < 3600 && !done(); ++frame) {
            pacer.waitForFrames();
            runFrames(1);
        }
        return done();
    }
};

TEST_F(RoomClients, ALateJoinerGetsTheSceneAndItsObjectsAndALeaversObjectsGo) {
    Rooms& first = addPhone();
    first.createRoom("yard");
    runFrames(2);
    first.loadScene("touchonline");
    runFrames(2);
    const Object bike = first.spawn("mopo1", {{1, 2, 3}});
    // Set before the second phone joins, so the value has to reach it as part of the room's state
    // and not as a later change.
    bike.get<NetworkView>().values[0] = 88.5f;

    Rooms& second = addPhone();
    second.joinRandomRoom();
    runFrames(60);
    // The second phone never loaded a scene itself. Joining the room brought it here.
    ASSERT_EQ(phones[1].sceneIndex(), 5);
    const Object copy = phones[1].find("mopo1(Clone)");
    EXPECT_FALSE(copy.get<NetworkView>().isMine());
    EXPECT_TRUE(isNear(copy.position(), {1, 2, 3}));
    EXPECT_EQ(copy.get<NetworkView>().values[0], 88.5f);

    const Object target = phones[1].find("target");
    // The target belongs to the scene and not to a player, so the second phone must own it before
    // its move reaches the first.
    target.get<NetworkView>().requestOwnership();
    target.setPosition({500, 0, 0});
    runFrames(60);
    EXPECT_TRUE(isNear(phones[0].find("target").position(), {500, 0, 0}));

    first.leaveRoom();
    ASSERT_TRUE(runUntil([&] { return second.isRoomOwner() && !first.room(); }));
    // Both handles turn false: the copy on the phone that stayed and the original on the phone
    // that left.
    EXPECT_FALSE(copy);
    EXPECT_FALSE(bike);

    std::string reason;
    second.events.disconnected.add(phones[1].create("listener").add<Behaviour>(),
                                   [&](std::string why) { reason = why; });
    server.reset();
    ASSERT_TRUE(runUntil([&] { return !reason.empty(); }));
    EXPECT_FALSE(second.room());
}

TEST_F(RoomClients, EveryRemoteCallArrivesOnceOverABadNetwork) {
    // Only the second phone goes through the relay. The owner talks to the server directly.
    const LossyRelay relay(server->address().port);
    Rooms& owner = addPhone();
    owner.createRoom("yard");
    runFrames(2);
    owner.loadScene("touchonline");
    runFrames(2);
    const Object bike = owner.spawn("mopo1", {});
    addPhone(relay.link()).joinRoom("yard");
    ASSERT_TRUE(runUntil([&] { return bool(phones[1].tryFind("mopo1(Clone)")); }));

    std::vector<int> sent;
    const Puppet& copy = phones[1].find("mopo1(Clone)").get<Puppet>();
    ASSERT_TRUE(runUntil([&] {
        if (sent.size() < 100)
            bike.get<NetworkView>().call("startracee", sent.emplace_back(int(sent.size())));
        return copy.starts.size() >= 100;
    }));
    EXPECT_EQ(copy.starts, sent);
    // The caller's own object gets each call too, in the same order.
    EXPECT_EQ(bike.get<Puppet>().starts, sent);
}

TEST(ViewPlayback, AFastBikeMovesEvenlyThroughDelayJitterAndLossAndTeleportsAtOnce) {
    constexpr float kSpeed = 50, kRadius = 120, kStride = kSpeed * kFrameTime;
    constexpr int kTeleportFrame = 20'000;
    // A circle of radius 120, travelled by one stride a frame. From the teleport frame on it lies
    // 900 to the right.
    const auto truth = [&](int frame) {
        return angleAxis(degrees(frame * kStride / kRadius), kUp) * kForward * kRadius +
               kRight * (frame < kTeleportFrame ? 0.0f : 900.0f);
    };

    Random random(3);
    // Keyed by the frame of arrival. A multimap, because several states may be due at once.
    std::multimap<int, ViewState> underWay;
    ViewPlayback playback;
    Vec3 shown;
    int jumps = 0;
    for (int frame = 0; frame < kTeleportFrame + 60; ++frame) {
        // A state is sent every fifth frame, about one in twenty is lost, and the rest arrive
        // around nine frames late.
        if (frame % 5 == 0 && !random.chance(0.05f))
            underWay.emplace(frame + 9 + random.integer(-2, 3), ViewState{frame, {truth(frame)}});
        for (auto [due, end] = underWay.equal_range(frame); due != end; ++due)
            playback.add(due->second);
        if (playback.empty())
            continue;

        // Stores the new position and hands back the previous one, so the step between two frames
        // can be measured.
        const Vec3 before = std::exchange(shown, playback.advance().pose.position);
        // The first 60 frames are left for the playback to settle. The radius check holds only
        // before the teleport moves the centre.
        if (frame > 60 && frame < kTeleportFrame) {
            ASSERT_NEAR(distance(before, shown), kStride, 0.15f * kStride) << frame;
            ASSERT_NEAR(length(shown), kRadius, 1);
        }
        jumps += frame > 60 && distance(before, shown) > 2 * kStride;
    }
    // Sliding across the 900 would give several long steps and ignoring the teleport none, so
    // exactly one is right.
    EXPECT_EQ(jumps, 1);
}

} // namespace
} // namespace kickstand
