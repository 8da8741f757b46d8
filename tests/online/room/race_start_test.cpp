/*
 * Runs whole races in a circuit room and checks what each phone shows of the others. Four riders
 * go from the grid through countdown, lap times, chat and start lights, with one phone drawing
 * pictures on the way. Further tests take away the owner or the server and expect everyone in the
 * lobby with their coins. A smaller room of two starts a race at once, to check the hold on the
 * grid, and listens to the engine of the other rider's bike.
 */
#include "content/models/bike/paints.h"
#include "online/room/player_overview.h"
#include "online/room/race_bike.h"
#include "online/room/race_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/rooms/network_view.h"
#include "platform/system/window.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "riding/bike_control.h"
#include "room_race.h"
#include "shared/keys.h"
#include "shared/scenes.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace kickstand {
namespace {

/// The copy on `phone` of the bike that `owner` rides.
Object copyOn(Phone& phone, Phone& owner) {
    // The view number is the same on each phone, so it links the owner's bike to its copy here. No
    // match gives an empty Object.
    const int view = owner.bike().get<NetworkView>().number();
    for (const Object copy : phone.world.scene().findTagged("player"))
        if (copy.get<NetworkView>().number() == view)
            return copy;
    return {};
}

// The count is compared first, so an empty list or one with a line missing fails instead of
// passing for want of lines to check.
bool allHave(const std::vector<std::string>& lines, std::string_view part, std::size_t count) {
    return lines.size() == count &&
           std::ranges::all_of(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
}

// Four riders on the circuit, with an offscreen window so that the second phone's view can be
// saved as pictures.
class RaceOnTheCircuit : public RoomRace {
protected:
    Window window{{.offscreen = true}};
    Renderer renderer;

    void SetUp() override {
        int number = 0;
        // The counter is compared before it goes up, so the value 1 is the second phone, and that
        // one gets the renderer.
        for (int model : {1, 10, 5, 1}) // the second is ridden by the other physics
            addPhone(model, {}, number++ == 1 ? &renderer : nullptr);
        // The paint is chosen before the phones gather, so the bike already has it when it enters
        // the room.
        phones[2].player.run("pref usedcolor1 int 5");
        gather("touchonline2");
        runSeconds(1.5f);
    }

    RaceBike& raceBike(Phone& phone) { return phone.bike().get<RaceBike>(); }
};

TEST_F(RaceOnTheCircuit, FourRidersLineUpCountDownRaceAndChat) {
    // Each phone sees the other three where they are.
    for (Phone& phone : phones)
        for (Phone& other : phones)
            if (&other != &phone) {
                const Object copy = copyOn(phone, other);
                ASSERT_TRUE(copy);
                EXPECT_TRUE(isNear(copy.position(), other.bike().position(), 1));
                // Copies bear another name, so looking up \"mopo\" on a phone finds that phone's
                // own bike.
                EXPECT_NE(copy.name(), "mopo");
            }

    // Each rider's bike wears its owner's paint on every phone.
    const MaterialPtr painted = paintMaterial(phones[1].world.assets(), paintMenuPaints()[4]);
    int paintedParts = 0;
    // A part counts only if it is tagged as body and uses that very material, not one that merely
    // looks alike.
    for (const MeshRenderer* part : copyOn(phones[1], phones[2]).getAllBelow<MeshRenderer>())
        paintedParts += part->object().tag() == "body" && part->sharedMaterial() == painted;
    EXPECT_GT(paintedParts, 0);
    // The fourth rider chose no paint, so a match here would mean that the colour had spread to
    // the wrong bike.
    for (const MeshRenderer* part : copyOn(phones[1], phones[3]).getAllBelow<MeshRenderer>())
        EXPECT_NE(part->sharedMaterial(), painted);

    // Only the owner has the start button, and a rider who is not the owner cannot start a race.
    EXPECT_TRUE(phones[0].world.find("startbutton").position().x < 5000);
    EXPECT_TRUE(phones[1].world.find("startbutton").position().x > 5000);
    // Calling the method directly goes past the hidden button, so the refusal has to come from the
    // manager itself.
    phones[1].world.find("GameManager").get<RaceManager>().adminkisanappia();
    runSeconds(0.5f);
    // A frozen body is the sign of a bike held on the grid; a free one means that no race began.
    EXPECT_FALSE(phones[1].bike().get<Rigidbody>().constraints() != Freeze::None);

    phones[0].player.run("tap startbutton");
    const Vec3 grid = phones[0].world.find("spawnplace").position();
    // All four must be held at the same moment, not just one after another.
    ASSERT_TRUE(runUntil(
        [&] {
            return std::ranges::all_of(phones, [](Phone& phone) {
                return phone.bike().get<Rigidbody>().constraints() != Freeze::None;
            });
        },
        5));
    std::set<int> places;
    for (Phone& phone : phones) {
        const Vec3 offset = phone.bike().position() - grid;
        EXPECT_NEAR(offset.z, 0, 0.3f);
        // Places lie 2 metres apart towards lower x: an offset of -4 gives place 2. A set drops
        // duplicates, so two bikes on one place would leave fewer than four numbers.
        places.insert(int(std::round(-offset.x / 2)));
        phone.player.run("hold Accel");
    }
    EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3}));

    // The throttle is open, but nobody moves before the third second.
    std::vector<Vec3> lined;
    lined.reserve(phones.size());
    for (Phone& phone : phones)
        lined.push_back(phone.bike().position());
    // The throttle has been held since the bikes lined up, so a hold that failed would show as
    // movement within this time.
    runSeconds(1.5f);
    for (std::size_t i = 0; i < phones.size(); ++i) {
        EXPECT_NEAR(phones[i].bike().position().x, lined[i].x, 0.05f);
        EXPECT_NEAR(phones[i].bike().position().z, lined[i].z, 0.05f);
    }
    ASSERT_TRUE(runUntil(
        [&] {
            // The flag turns true on a bike when its countdown is over.
            return std::ranges::all_of(phones,
                                       [&](Phone& phone) { return raceBike(phone).laskeecompetition; });
        },
        3));
    phones[1].world.draw();
    savePng(phones[1].world.graphics().captureScreen(), testing::TempDir() + "room_grid.png");

    // Off they go. Pretend the lap was a long one, so that the line counts it.
    for (Phone& phone : phones)
        raceBike(phone).competitiontimer = 25;
    ASSERT_TRUE(runUntil(
        [&] {
            // Every rider's lap line has to be on all four phones, which makes sixteen lines in
            // all.
            for (int player = 1; player <= 4; ++player)
                if (!allHave(statusLinesOf(player), "My Lap time: ", 4))
                    return false;
            return true;
        },
        20));
    // The line must also name the right rider, for example \"Rider 2: My Lap time: \".
    for (int player = 1; player <= 4; ++player)
        EXPECT_TRUE(allHave(statusLinesOf(player), joined("Rider ", player, ": My Lap time: "), 4));
    phones[1].world.draw();
    savePng(phones[1].world.graphics().captureScreen(), testing::TempDir() + "room_race.png");

    // A chat line reaches every status line, and then the score lists.
    for (Phone& phone : phones)
        phone.player.run("release Accel");
    phones[2].player.run("tap textiisend\n type \"See you at the lake\"\n tap send");
    // Sending empties the field, ready for the next line.
    EXPECT_EQ(phones[2].world.find("textiisend").get<InputField>().text(), "");
    ASSERT_TRUE(runUntil([&] { return allHave(statusLinesOf(3), "Rider 3: See you at the lake", 4); }, 5));
    // The line first stands among the status lines, and a little over five seconds later it is
    // looked for in the score list.
    runSeconds(5.5f);
    for (Phone& phone : phones)
        EXPECT_NE(phone.world.find("playerlistss").get<Text>().text().find("Rider 3: See you at the lake"),
                  std::string::npos);
    phones[1].world.draw();
    savePng(phones[1].world.graphics().captureScreen(), testing::TempDir() + "room_chat.png");

    // The owner's start lights turn red on every phone ten seconds after they were put up.
    ASSERT_TRUE(runUntil(
        [&] {
            return std::ranges::all_of(phones, [](Phone& phone) {
                const Object lights = phone.world.tryFind("multivalot(Clone)");
                // The lights must exist on the phone, with the first child on and the second off;
                // until then the wait goes on.
                return lights && lights.child(0).activeSelf() && !lights.child(1).activeSelf();
            });
        },
        12));
    phones[1].world.draw();
    savePng(phones[1].world.graphics().captureScreen(), testing::TempDir() + "room_lights.png");
}

TEST_F(RaceOnTheCircuit, WhenTheOwnerLeavesEveryoneIsBackInTheLobbyWithTheirCoins) {
    // The odd amount makes it plain if coins are lost or set anew on the way out.
    for (Phone& phone : phones)
        phone.player.run("pref coins int 1234");
    phones[0].player.run("tap pause\n tap Garage");
    // The pause must not outlast the ride: time runs at full speed again once the owner has left.
    EXPECT_EQ(phones[0].world.clock().timeScale(), 1);
    ASSERT_TRUE(runUntil([&] { return !phones[0].rooms().room(); }, 3));
    // The second phone takes over the room, and its start button moves into view.
    ASSERT_TRUE(runUntil([&] { return phones[1].rooms().isRoomOwner(); }, 3));
    EXPECT_TRUE(phones[1].world.find("startbutton").position().x < 5000);

    // Five seconds later the race is over for the others too.
    runSeconds(4);
    // Four seconds are not yet enough, so the others must still be on the circuit, scene 12.
    for (Phone& phone : phones | std::views::drop(1))
        EXPECT_EQ(phone.world.sceneIndex(), 12);
    ASSERT_TRUE(runUntil(
        [&] {
            return std::ranges::all_of(
                phones, [](Phone& phone) { return phone.world.sceneIndex() == SceneIndex::Lobby; });
        },
        4));
    // This loop includes the owner who left first.
    for (Phone& phone : phones) {
        EXPECT_FALSE(phone.rooms().room());
        EXPECT_EQ(phone.world.prefs().getInt("coins"), 1234);
    }
}

TEST_F(RaceOnTheCircuit, ALostServerLeadsBackToTheLobbyWithTheCoinsKept) {
    for (Phone& phone : phones)
        phone.player.run("pref coins int 4321");
    // Nobody says goodbye here: the server is simply gone, and each phone has to find that out for
    // itself, hence the longer limit.
    server.reset();
    ASSERT_TRUE(runUntil(
        [&] {
            return std::ranges::all_of(
                phones, [](Phone& phone) { return phone.world.sceneIndex() == SceneIndex::Lobby; });
        },
        40));
    for (Phone& phone : phones)
        EXPECT_EQ(phone.world.prefs().getInt("coins"), 4321);
}

/// Two riders on the circuit, as soon as both bikes are there: before they have armed themselves.
class TwoOnTheCircuit : public RoomRace {
protected:
    // Unlike the larger fixture, this one runs no time after gathering, so the test begins with
    // the bikes just spawned.
    void SetUp() override {
        addPhone(1);
        addPhone(5);
        gather("touchonline2");
    }
};

TEST_F(TwoOnTheCircuit, ARaceStartedAtOnceHoldsEveryBikeOnTheGridToTheEndOfTheCountdown) {
    phones[0].player.run("tap startbutton");
    ASSERT_TRUE(runUntil(
        [&] {
            return std::ranges::all_of(phones, [](Phone& phone) {
                // Exactly sideways and forward movement are frozen. Height stays free, so a bike
                // can still settle on its wheels.
                return phone.bike().get<Rigidbody>().constraints() == (Freeze::PositionX | Freeze::PositionZ);
            });
        },
        5));
    std::vector<Vec3> lined;
    for (Phone& phone : phones) {
        // The place is noted before the throttle opens, so any roll is measured from the grid.
        lined.push_back(phone.bike().position());
        phone.player.run("hold Accel");
    }
    float furthest = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            bool racing = true;
            // Every bike is visited on each poll, even if another has already started, so none
            // escapes the measurement.
            for (std::size_t i = 0; i < phones.size(); ++i) {
                racing = racing && phones[i].bike().get<RaceBike>().laskeecompetition;
                // Only bikes still counting down are measured. Movement after the flag turns is
                // the race itself and doesn't raise the maximum.
                if (!phones[i].bike().get<RaceBike>().laskeecompetition) {
                    const Vec3 moved = phones[i].bike().position() - lined[i];
                    // The larger of the two directions is kept over all polls, so a bike that
                    // rolled 0.2 metres and came back would still fail.
                    furthest = std::max({furthest, std::abs(moved.x), std::abs(moved.z)});
                }
            }
            return racing;
        },
        5));
    EXPECT_LT(furthest, 0.05f) << "metres that a bike rolled before the countdown ended";
    runSeconds(1);
    // The track runs towards higher z from the grid, so the signed difference also shows that they
    // went the right way.
    for (std::size_t i = 0; i < phones.size(); ++i)
        EXPECT_GT(phones[i].bike().position().z - lined[i].z, 0.5f) << "and away";
}

TEST_F(TwoOnTheCircuit, TheOtherRidersEngineIsHeardAsTheyRide) {
    const Object copy = copyOn(phones[1], phones[0]);
    ASSERT_TRUE(copy);
    // The loops hang below the copy's engine on the second phone, so everything heard here follows
    // from what the first phone sent.
    const auto loop = [&](std::string_view name) -> AudioSource& {
        return copy.child("engine").child(name).get<AudioSource>();
    };
    for (const std::string_view name : {"idle", "low", "high"})
        EXPECT_TRUE(loop(name).falloff) << name << " fades with distance";
    runSeconds(1.5f);
    // With no throttle yet, the idle loop carries the sound and the high loop is nearly silent.
    EXPECT_GT(loop("idle").volume, 0.5f) << "idling";
    EXPECT_LT(loop("high").volume, 0.1f);

    phones[0].player.run("hold Accel");
    ASSERT_TRUE(runUntil([&] { return phones[0].bike().get<BikeControl>().speed > 30; }, 10));
    EXPECT_GT(loop("high").volume, 0.9f) << "pulling";
    EXPECT_LT(loop("low").volume, 0.1f);
    // The pitch is saved while the bike still pulls, because the loops change as soon as the
    // throttle closes.
    const float pulling = loop("high").pitch;
    EXPECT_GT(pulling, 1.3f);

    phones[0].player.run("release Accel\n hold Brake");
    // With the throttle closed and the brake on, the low loop takes over from the high one, and
    // both changes must hold at the same moment.
    EXPECT_TRUE(runUntil([&] { return loop("low").volume > 0.9f && loop("high").volume < 0.1f; }, 1))
        << "on the overrun";
    EXPECT_LT(loop("low").pitch, pulling);
}

} // namespace
} // namespace kickstand
