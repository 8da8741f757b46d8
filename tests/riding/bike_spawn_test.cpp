/*
 * Checks the spawner's popups, its choice of the nearest spawn point and its switching of bike
 * parts. Each test gets a fresh world with a canvas and one spawner whose popup templates are
 * already set. The tests call the spawner directly and then read the canvas, the holders' active
 * children or the material.
 */
#include "riding/bike_spawn.h"

#include "content/screens/popups.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

struct BikeSpawn : testing::Test {
    // The world must stay the first member: the canvas and the spawner are created in it by their
    // initialisers, which run in the order of declaration.
    TestWorld world;
    Object canvas = Canvas::create(world.scene());
    bikespawn& spawner = world.create("bikespawn").add<bikespawn>();

    BikeSpawn() { setPopupTemplates(spawner); }

    /// A holder of `count` children, of which only the first is active.
    Object addHolder(std::string_view name, int count) {
        const Object holder = world.create(name);
        for (int i = 0; i < count; ++i)
            holder.addChild("variant").setActive(i == 0);
        return holder;
    }
};

// Gives the indices in ascending order, so a result can be compared with a plain list. Only a
// child's own switch counts, not whether its parents are active.
std::vector<int> activeChildren(Object holder) {
    std::vector<int> active;
    for (int i = 0; i < holder.childCount(); ++i)
        if (holder.child(i).activeSelf())
            active.push_back(i);
    return active;
}

TEST_F(BikeSpawn, PopupsShowTheirTextAndLiveTheirSteps) {
    struct Case {
        void (bikespawn::*spawn)();
        std::string_view text;
        int steps;
    };
    spawner.coins = 200;
    spawner.laptime = 0.5f;
    // A lap time of 0.5 is shown as ".5", without the leading zero.
    for (const Case& popup : {Case{&bikespawn::spawncoins, "+200", 51},
                              Case{&bikespawn::spawnstuntcoins5, "200+ Tail to ground!", 51},
                              Case{&bikespawn::spawncoinslap, "Laptime: .5 S.\n+10k coins", 201}}) {
        std::invoke(popup.spawn, spawner);
        EXPECT_EQ(canvas.child(0).get<Text>().text(), popup.text);
        const double born = world.clock().levelTime();
        // The popup must be gone before the next case, since the text is read from the canvas's
        // first child. Its life is its number of steps times kStepTime, give or take one step.
        ASSERT_TRUE(world.runUntil([&] { return canvas.childCount() == 0; }, 10));
        EXPECT_NEAR(world.clock().levelTime() - born, popup.steps * kStepTime, kStepTime);
    }
}

TEST_F(BikeSpawn, TheNearestSpawnPointWinsAndATieChangesNothing) {
    spawner.spawnpoints = {world.create("a"), world.create("b", {10, 0, 0}), world.create("c", {20, 0, 0})};
    spawner.nearestspawnpoint = spawner.spawnpoints[0];
    // At 15 the bike is 5 from both "b" and "c", and the tie leaves "a" in place though it is 15
    // away. At 16, "c" is 4 away and "b" is 6, so "c" wins.
    const Object bike = world.create("mopo", {15, 0, 0});
    spawner.checknearestpoint();
    EXPECT_EQ(spawner.nearestspawnpoint.name(), "a");

    bike.setPosition({16, 0, 0});
    spawner.checknearestpoint();
    EXPECT_EQ(spawner.nearestspawnpoint.name(), "c");
}

TEST_F(BikeSpawn, StoredLevelsSwitchTheirHoldersAndStoredColoursRunRedBlueGreen) {
    for (const char* name : {"putkenpaikka", "WheelFront", "chassisparent", "nitronpaikka", "iskarinpaikka"})
        addHolder(name, 5);
    addHolder("turbonpaikka", 2);
    addHolder("WheelBack", 6);
    world.create("WheelBackWheelCollider", {0, 1, 2});
    world.create("takarenkaanpaikka", {7, 7, 7});
    // Level 3 of the exhaust shows child 2, and rim 5 shows child 4 in front. The rear wheel keeps
    // child 0 and adds child 5. Turbo 3 shows the second of only two children, and nitro 9, beyond
    // its five, leaves the first one on.
    for (const auto& [key, level] : {std::pair{"0exhaust", 3}, {"0rim", 5}, {"0turbo", 3}, {"0nitro", 9}})
        world.prefs().setInt(key, level);
    // Colour number 2 ends up in the blue component, not in green; the two that are not stored
    // come out as 0.
    world.prefs().setFloat("0bodycolor2", 0.5f);

    spawner.changeparts();
    EXPECT_EQ(activeChildren(world.find("putkenpaikka")), std::vector{2});
    EXPECT_EQ(activeChildren(world.find("WheelBack")), std::vector({0, 5}));
    EXPECT_EQ(activeChildren(world.find("WheelFront")), std::vector{4});
    EXPECT_EQ(activeChildren(world.find("turbonpaikka")), std::vector{1});
    EXPECT_EQ(activeChildren(world.find("nitronpaikka")), std::vector{0});
    // Only x comes from "takarenkaanpaikka"; the collider keeps its own y and z.
    EXPECT_TRUE(isNear(world.find("WheelBackWheelCollider").position(), {7, 1, 2}));
    EXPECT_EQ(spawner.bodymaterial->color, Color(0, 0, 0.5f));
}

} // namespace
} // namespace kickstand
