/*
 * Exercises the life of objects and behaviours in a TestWorld: look-up, destruction, parenting,
 * waking, frames and steps, messages, events, scene changes and shared assets. Behaviours that
 * write to a diary or count their calls make order and number visible. Much of what is checked is
 * timing: which effects show at once, which wait for the next frame and which for the end of a
 * frame.
 */
#include "platform/core/callback.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

using Diary = std::vector<std::string>;

// Writes each event with its object's name at that moment, so a renamed object shows up under its
// new name. Several of them can share one diary, which is held by reference.
class Diarist : public Behaviour {
public:
    explicit Diarist(Diary& diary) : diary_(diary) {}

    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void onDestroy() override { note("destroy"); }
    void note(std::string_view event) { diary_.push_back(object().name() + " " + std::string(event)); }

    // A sequence that is suspended for 0.1 seconds of world time; the second note appears only if
    // its behaviour is still there by then.
    Sequence later() {
        note("begins");
        co_await wait(0.1f);
        note("ends");
    }

    // The table lets send() find later() by its name. It is static, so it outlives the call.
    Operations operations() const override {
        static constexpr Operation table[] = {operation<&Diarist::later>("later")};
        return table;
    }

private:
    Diary& diary_;
};

// The count of steps also takes what add() is given, which lets events use the same behaviour as a
// target.
struct Counter : Behaviour {
    int steps = 0, frames = 0;

    void fixedUpdate() override { ++steps; }
    void update() override { ++frames; }
    void add(int amount) { steps += amount; }
};

TEST(Scene, LookUpsSeeActiveObjectsOldestFirst) {
    TestWorld world;
    const Object shelf = world.create("shelf");
    const Object older = shelf.addChild("cone").setTag("prop");
    const Object newer = world.create("cone").setTag("prop");
    EXPECT_EQ(world.find("cone"), older);

    // An inactive parent hides its children from a search of the world, but not from child(),
    // which asks the parent directly.
    shelf.setActive(false);
    EXPECT_EQ(world.find("cone"), newer);
    EXPECT_EQ(shelf.child("cone"), older);

    shelf.setActive(true);
    // The order goes by age: being switched off and on again does not move the older cone behind
    // the newer.
    EXPECT_EQ(world.scene().findTagged("prop"), std::vector({older, newer}));

    older.setName("barrel");
    newer.destroy();
    // Both the new name and the destruction count at once, with no frame in between. tryFind gives
    // an empty handle where find throws.
    EXPECT_FALSE(world.tryFind("cone"));
    EXPECT_THROW(world.find("cone"), Fault);
    EXPECT_EQ(world.scene().findTagged("prop"), std::vector({older}));
}

TEST(Scene, HandlesStayDeadWhenTheirSlotsAreUsedAgain) {
    TestWorld world;
    const Object parent = world.create("parent");
    const Object child = parent.addChild("child");
    const Ref<Counter> counter = child.add<Counter>();

    child.destroy();
    EXPECT_EQ(parent.childCount(), 0);
    // The frame lets the dead slots be freed, so that the next object and Counter can take them
    // over. The old handles must not then refer to the newcomers.
    world.frame();
    world.create("another").add<Counter>();

    EXPECT_FALSE(child);
    EXPECT_FALSE(counter);
    EXPECT_THROW(child.position(), Fault);
    EXPECT_THROW(counter->add(1), Fault);
}

TEST(Scene, ReparentingKeepsTheWorldOrTheLocalPose) {
    TestWorld world;
    const Object table = world.create("table", {10, 0, 0}).setEulerAngles({0, 90, 0}).setLocalScale(Vec3(2));
    const Object kept = world.create("kept", {0, 0, 1}).setParent(table);
    const Object carried = world.create("carried", {0, 0, 1}).setParent(table, Keep::LocalPose);

    // By default the world pose and size are kept, whatever the parent's turn and scale.
    EXPECT_TRUE(isNear(kept.position(), {0, 0, 1}));
    EXPECT_TRUE(isNear(kept.scale(), Vec3(1)));
    // The local (0, 0, 1) is doubled by the scale and turned to the right by the yaw, which gives
    // 10 + 2 along x.
    EXPECT_TRUE(isNear(carried.position(), {12, 0, 0}));
    // Moves along the table's own forward, which is x in the world, and by 1 rather than 2, as the
    // table's own scale does not count.
    table.translate({0, 0, 1});
    EXPECT_TRUE(isNear(carried.position(), {13, 0, 0}));
    // A parent below its own child would close a loop.
    EXPECT_THROW(table.setParent(carried), Fault);
}

TEST(Scene, ACopyWakesInHierarchyOrderAndStartsBeforeItsFirstFrame) {
    TestWorld world;
    Diary diary;
    const Template recipe{"bike", [&](Object root) {
                              // Behaviours are added to the wheel first and the root last, so that
                              // waking in hierarchy order differs from the order of adding.
                              const Object wheel = root.addChild("wheel");
                              root.addChild("hidden").setActive(false).add<Diarist>(diary);
                              wheel.add<Diarist>(diary);
                              root.add<Diarist>(diary);
                          }};

    const Object copy = world.scene().instantiate(recipe, {{1, 2, 3}});
    // Waking happens inside instantiate(), after the whole recipe has run, and passes over the
    // inactive child. Starting waits for the next frame, by which time the copy has its new name.
    EXPECT_EQ(diary, Diary({"bike(Clone) awake", "wheel awake"}));
    EXPECT_TRUE(isNear(copy.child("wheel").position(), {1, 2, 3}));

    diary.clear();
    copy.setName("bike");
    world.frame();
    copy.child("hidden").setActive(true);
    copy.child("wheel").destroy();
    // Activation wakes and destruction notifies within the call itself. The hidden child has not
    // started, since no frame has run after it woke.
    EXPECT_EQ(diary, Diary({"bike start", "wheel start", "hidden awake", "wheel destroy"}));
}

TEST(Scene, SixtyFramesHoldFiftyStepsAndAPauseHoldsNone) {
    TestWorld world;
    Counter& counter = world.create("counter").add<Counter>();
    int repeats = 0;
    counter.repeat(0.1f, 0.1f, [&] { ++repeats; });
    // 100 seconds are 6000 frames, 5000 steps of 0.02 seconds and 1000 repeats. The counts are
    // compared exactly, so even a small drift in time would fail.
    world.runSeconds(100);
    EXPECT_EQ(counter.steps, 5000);
    EXPECT_EQ(repeats, 1000);

    world.clock().setTimeScale(0);
    // At time scale 0 frames go on, 30 more of them, while steps and repeats stand still.
    world.runFrames(30);
    EXPECT_EQ(counter.steps, 5000);
    EXPECT_EQ(counter.frames, 6030);
    EXPECT_EQ(repeats, 1000);

    counter.setEnabled(false);
    world.frame();
    EXPECT_EQ(counter.frames, 6030);
}

TEST(Scene, AMessageStartsEverySequenceOfThatNameAndEachDiesWithItsBehaviour) {
    TestWorld world;
    Diary diary;
    const Object host = world.create("host");
    host.add<Diarist>(diary);
    Diarist& doomed = host.add<Diarist>(diary);
    // Lets waking and starting pass before the diary is cleared.
    world.frame();
    diary.clear();

    host.send("later");
    doomed.remove();
    // Five frames are about 0.083 seconds, just short of the wait of 0.1; the sixth reaches it.
    // Only the surviving behaviour then writes its end, as removing the other dropped its sequence
    // too.
    world.runFrames(5);
    EXPECT_EQ(diary, Diary({"host begins", "host begins", "host destroy"}));
    world.frame();
    EXPECT_EQ(diary.back(), "host ends");
    EXPECT_EQ(diary.size(), 4u);
    EXPECT_THROW(host.send("misspelt"), Fault);
}

TEST(Scene, AFaultStopsOneOperationAndIsLoggedOnce) {
    struct Lost : Behaviour {
        void update() override { find("nowhere"); }
    };
    TestWorld world;
    Diary lines;
    world.log().listener = [&](LogLevel, std::string_view line) { lines.emplace_back(line); };
    world.create("wanderer").add<Lost>();
    const Counter& counter = world.create("counter").add<Counter>();

    // The failing update runs in each frame, so there are three faults but one line in the log.
    // The other object's updates go on undisturbed.
    world.runFrames(3);
    world.expectedFaults = 3;
    EXPECT_EQ(counter.frames, 3);
    ASSERT_EQ(lines.size(), 1u);
    // The line must tell where to look: the operation, the behaviour's type, the object and the
    // cause.
    for (const char* word : {"update", "Lost", "wanderer", "nowhere"})
        EXPECT_NE(lines[0].find(word), std::string::npos) << lines[0];
}

TEST(Scene, EventsPassBoundValuesOrTheirOwnAndSkipTheDead) {
    TestWorld world;
    Counter& bound = world.create("bound").add<Counter>();
    Counter& passed = world.create("passed").add<Counter>();
    Counter& dead = world.create("dead").add<Counter>();
    Event<int> event;
    // A value bound here replaces the event's own: the first target gets 100 and the second the 7
    // that is passed. The third callback belongs to a behaviour whose object is destroyed before
    // the call.
    event.add(bound, &Counter::add, 100);
    event.add(passed, &Counter::add);
    event.add(dead, [] { ADD_FAILURE(); });

    dead.object().destroy();
    event(7);
    EXPECT_EQ(bound.steps, 100);
    EXPECT_EQ(passed.steps, 7);
}

TEST(Scene, ALoadWaitsForTheEndOfTheFrameAndStartsUnpaused) {
    struct Leaver : Behaviour {
        void update() override {
            setTimeScale(0);
            loadScene("second");
            // The old scene is still whole after loadScene() within an update; the change comes
            // once the frame is done.
            EXPECT_TRUE(tryFind("leaver"));
        }
    };
    Content content;
    content.addScene(0, "first", [](Scene& scene) { scene.create("leaver").add<Leaver>(); });
    // The index is a free number, not a position in the list.
    content.addScene(4, "second", [](Scene& scene) { scene.create("greeter"); });
    TestWorld world(content);
    world.loadScene(0);
    const Object leaver = world.find("leaver");

    world.frame();
    EXPECT_EQ(world.sceneIndex(), 4);
    EXPECT_FALSE(leaver);
    EXPECT_EQ(world.scene().objectCount(), 1u);
    // The leaver had set the time scale to 0, which must not carry over.
    EXPECT_EQ(world.clock().timeScale(), 1);
}

struct Keeper : Behaviour {
    std::shared_ptr<int> kept;
};

// A shop's bikes that were put away before the garage was left must not ride along into the next scene.
TEST(Scene, AnAssetOutlastsOneOtherSceneOnlyIfItsSceneHeldItToTheEnd) {
    Content content;
    content.addScene(0, "empty", [](Scene&) {});
    content.addScene(1, "showing", [](Scene& scene) {
        // The result is dropped at once, so nothing in the scene holds this asset, whereas the
        // keeper holds the other until its scene ends.
        scene.world().assets().get("scaffold", [] { return 1; });
        scene.create("keeper").add<Keeper>().kept = scene.world().assets().get("shown", [] { return 2; });
    });
    TestWorld world(content);
    const std::shared_ptr<int> held = world.assets().get("held", [] { return 3; });

    world.loadScene(1);
    // Weak pointers watch the assets without keeping them alive. The assets exist already, so
    // these makers are not needed.
    const std::weak_ptr<int> scaffold = world.assets().get("scaffold", [] { return 4; });
    const std::weak_ptr<int> shown = world.assets().get("shown", [] { return 5; });
    world.loadScene(1);
    EXPECT_FALSE(scaffold.expired()) << "asked for again by the new scene";

    world.loadScene(0);
    EXPECT_TRUE(scaffold.expired()) << "let go before its scene ended";
    EXPECT_FALSE(shown.expired()) << "held to the end of its scene";
    // The grace lasts for one scene: the second change without a holder lets the asset go. What
    // the test itself holds is still found, so its maker does not run again.
    world.loadScene(0);
    EXPECT_TRUE(shown.expired());
    EXPECT_EQ(world.assets().get("held", [] { return 6; }), held);
}

} // namespace
} // namespace kickstand
