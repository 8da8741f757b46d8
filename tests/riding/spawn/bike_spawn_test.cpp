/*
 * Exercises the spawner's popups, its choice of spawn point, the fitting of stored parts, the
 * first start of a new player and the career reset. The tests set up objects under the names the
 * spawner works with, store preferences where needed, call one of its methods and read the result
 * back from the scene, the canvas or the preferences. Most share a fixture with a bare world. The
 * reset needs a garage and a ride scene to move between, so it builds its own.
 */
#include "riding/spawn/bike_spawn.h"

#include "content/screens/popups.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "support/test_world.h"

#include <regex>

namespace kickstand {
namespace {

// The order of the members matters: the canvas and the spawner are created in the world, so it has
// to be declared before them.
struct BikeSpawn : testing::Test {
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

// Gives the indices in ascending order, judged by a child's own switch and not by whether its
// parents are active.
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
    // The last number is the popup's life in time steps. The lap popup also shows that half a
    // second is written as ".5", without a leading zero.
    for (const Case& popup : {Case{&bikespawn::spawncoins, "+200", 51},
                              Case{&bikespawn::spawnstuntcoins5, "200+ Tail to ground!", 51},
                              Case{&bikespawn::spawncoinslap, "Laptime: .5 S.\n+10k coins", 201}}) {
        std::invoke(popup.spawn, spawner);
        EXPECT_EQ(canvas.child(0).get<Text>().text(), popup.text);
        const double born = world.clock().levelTime();
        // The canvas must be empty again before the next popup is spawned, because the text is
        // read from its first child.
        ASSERT_TRUE(world.runUntil([&] { return canvas.childCount() == 0; }, 10));
        // One step of slack, since the end is only noticed between frames.
        EXPECT_NEAR(world.clock().levelTime() - born, popup.steps * kStepTime, kStepTime);
    }
}

TEST_F(BikeSpawn, TheNearestSpawnPointWinsAndATieChangesNothing) {
    spawner.spawnpoints = {world.create("a"), world.create("b", {10, 0, 0}), world.create("c", {20, 0, 0})};
    spawner.nearestspawnpoint = spawner.spawnpoints[0];
    // At 15 the bike is 5 away from both b and c and 15 from a. Neither b nor c is nearer than the
    // other, so a stays chosen although it is the farthest. At 16 the distance to c is 4 and to b
    // 6, so c wins.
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
    // The rear wheel has one child more than the front one: child 0 stays on there whatever the
    // level, and level 5 lights child 5, where the front wheel lights child 4.
    addHolder("WheelBack", 6);
    world.create("WheelBackWheelCollider", {0, 1, 2});
    world.create("takarenkaanpaikka", {7, 7, 7});
    // Exhaust level 3 shows child 2, one less than the level. The turbo holder has just two
    // children, and level 3 shows the second. Nitro level 9 lies beyond its five children and
    // leaves the holder as it was.
    for (const auto& [key, level] : {std::pair{"0exhaust", 3}, {"0rim", 5}, {"0turbo", 3}, {"0nitro", 9}})
        world.prefs().setInt(key, level);
    world.prefs().setFloat("0bodycolor2", 0.5f);

    spawner.changeparts();
    EXPECT_EQ(activeChildren(world.find("putkenpaikka")), std::vector{2});
    EXPECT_EQ(activeChildren(world.find("WheelBack")), std::vector({0, 5}));
    EXPECT_EQ(activeChildren(world.find("WheelFront")), std::vector{4});
    EXPECT_EQ(activeChildren(world.find("turbonpaikka")), std::vector{1});
    EXPECT_EQ(activeChildren(world.find("nitronpaikka")), std::vector{0});
    // Only x comes from takarenkaanpaikka. The collider keeps its own y and z.
    EXPECT_TRUE(isNear(world.find("WheelBackWheelCollider").position(), {7, 1, 2}));
    // The second stored number lands in the third component, blue.
    EXPECT_EQ(spawner.bodymaterial->color, Color(0, 0, 0.5f));
}

TEST_F(BikeSpawn, ANewPlayerIsNamedGreetedAndGivenFirstRecords) {
    for (const char* name : {"nametext", "inputfieldtextt"})
        world.create(name).add<Text>();
    world.create("InputFieldname").add<InputField>(InputFieldSettings{});
    spawner.newplayergarage();

    const std::string name = world.prefs().getText("myname");
    // Accepts a number from 0 to 9999999 without leading zeros: Driver0 and Driver42 pass,
    // Driver007 does not.
    EXPECT_TRUE(std::regex_match(name, std::regex("Driver(0|[1-9][0-9]{0,6})"))) << name;
    EXPECT_EQ(world.find("nametext").get<Text>().text(), name);
    EXPECT_EQ(world.find("InputFieldname").get<InputField>().text(), name);
    EXPECT_EQ(world.prefs().getFloat("reaction"), 6);
    for (const char* key : {"besttime8", "besttime4", "besttime1"})
        EXPECT_EQ(world.prefs().getFloat(key), 666) << key;
    EXPECT_TRUE(world.prefs().has("difficult"));
    // The greeting has its text in a child of the popup, while the coin popups carry it
    // themselves.
    EXPECT_EQ(canvas.child(0).child(0).get<Text>().text(), "Hello new player.\nGo to bike shop first.");
    const auto shows = [&](std::string_view hint) {
        // The newest popup is the last child. The count is checked first because an empty canvas
        // would give the index -1.
        return canvas.childCount() > 0 &&
               canvas.child(canvas.childCount() - 1).child(0).get<Text>().text() == hint;
    };
    EXPECT_TRUE(world.runUntil([&] { return shows("Powerful phones\nCan use High\nGraphic setting"); }, 8));
}

TEST(BikeSpawnReset, ACareerResetErasesAllButTheManualBoxAndOpensTheGarage) {
    Content content;
    content.addScene(0, "garage", [](Scene& scene) { scene.create("bikespawn").add<bikespawn>(); });
    content.addScene(1, "ride", [](Scene& scene) { scene.create("bikespawn").add<bikespawn>(); });
    TestWorld world{std::move(content)};
    // Both rounds use the same world and preferences, so the coins are stored anew each time. A
    // manual box set to 0 loses its key like the rest, and only a 1 is kept.
    for (const bool manual : {false, true}) {
        world.loadScene(1);
        world.runFrames(1);
        world.prefs().setInt("ismanual", manual ? 1 : 0);
        world.prefs().setInt("coins", 500);
        world.find("bikespawn").get<bikespawn>().resetcareer();
        // The change of scene is given two frames to take effect.
        world.runFrames(2);
        EXPECT_EQ(world.sceneIndex(), 0);
        EXPECT_FALSE(world.prefs().has("coins"));
        EXPECT_EQ(world.prefs().has("ismanual"), manual);
    }
}

} // namespace
} // namespace kickstand
