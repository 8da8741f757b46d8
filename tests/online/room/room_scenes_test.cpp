/*
 * Loads the five room scenes in turn into one world that has joined no room, and compares each
 * scene's index and its named or tagged objects with a table.
 */
#include "content/game_content.h"
#include "platform/core/scene.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

TEST(RoomScenes, HoldWhatTheRaceNeedsAndNoLavaOrTraffic) {
    struct Case {
        const char* name;
        int index;
        bool hasTarget, hasGrid;
    };
    constexpr Case kCases[] = {{"touchonline", 5, true, false},
                               {"touchonline2", 12, false, true},
                               {"touchonline3", 9, false, false},
                               {"touchonline4", 11, true, false},
                               {"touchonline5", 8, false, false}};
    TestWorld world(gameContent());
    // The world is reused, so loading a scene must also remove the previous one's objects: the
    // policecar of touchonline would otherwise fail the check in touchonline2.
    for (const Case& room : kCases) {
        SCOPED_TRACE(room.name);
        world.loadScene(room.name);
        world.runFrames(3);
        EXPECT_EQ(world.sceneIndex(), room.index);
        for (const char* name : {"GameManager", "spawnplace", "bikespawn", "textiisend", "playerlistss"})
            EXPECT_TRUE(world.tryFind(name)) << name;
        EXPECT_FALSE(world.tryFind("mopo")) << "outside a room nothing is spawned";
        EXPECT_TRUE(world.scene().findTagged("lava").empty());
        EXPECT_TRUE(world.scene().findTagged("car").empty());
        EXPECT_EQ(bool(world.tryFind("multikohde")), room.hasTarget);
        EXPECT_EQ(bool(world.tryFind("startbutton")), room.hasGrid);
        // Index 5 is touchonline, so the other four scenes must lack both vehicles.
        EXPECT_EQ(bool(world.tryFind("policecar")), room.index == 5);
        EXPECT_EQ(bool(world.tryFind("raktori2")), room.index == 5);
    }
}

} // namespace
} // namespace kickstand
