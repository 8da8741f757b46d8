/*
 * Plays the garage through its buttons and compares what is stored with what is shown. Most tests
 * prepare the preferences first and then enter the garage, because entering is what reads them;
 * scripted taps follow, and the checks look at the stored records, the coins and the bike on
 * display. A few call a menu's method directly to get past buttons that a player would have to
 * reach. The last tests feed the garage damaged values and random taps to see that it keeps
 * working.
 */
#include "garage/menus/sell_menu.h"
#include "garage/model_record.h"
#include "garage/test_garage.h"
#include "platform/input/input.h"

#include <limits>
#include <variant>

namespace kickstand {
namespace {

int shownModel(TestGarage& world) {
    return world.garage().displayBike().get<rendertiedot>().mopo;
}

// The model number is also worked into the first array, the last stage and the last condition, so
// a record that mixes the parts of two bikes is equal to neither.
GarageBikeRecord usedBike(int model) {
    return {model, {model, 2, 3, 4}, {1, 2, 3, 4, 0, 1, model % 5}, {90, 80, 70, 60, 50, 40, model}};
}

TEST(Garage, OnlyTheFirstStartWritesTheDefaults) {
    TestGarage world;
    world.enter();
    const std::string name = world.prefs().getText(keys::playerName);
    EXPECT_TRUE(name.starts_with("Dude"));
    EXPECT_EQ(world.prefs().getInt(keys::cameraMode), 1);

    world.prefs().setInt(keys::coins, 12'345'678);
    world.prefs().setInt(keys::cameraMode, 2);
    // The counter goes up with each visit and then stays at 3.
    for (int displays : {2, 3, 3}) {
        world.enter();
        EXPECT_EQ(world.prefs().getInt("firstmoped"), displays);
    }
    // The texts are read after a second has passed, not straight after entering.
    world.runSeconds(1.1f);
    EXPECT_EQ(world.text("nametext"), name);
    EXPECT_EQ(world.text("coins"), "12345678");
    EXPECT_EQ(world.prefs().getInt(keys::cameraMode), 2);
}

TEST(GarageLong, BrowsingShowsEveryModelWithItsStatsAndWraps) {
    TestGarage world;
    world.enter();
    world.play("tap closeprivacy");
    // The last step comes back to model 0, since step % kBikeModelCount is 0 there. That makes the
    // step backwards below a wrap too, from 0 to 28.
    for (int step = 1; step <= kBikeModelCount; ++step) {
        world.play("tap nextmopo");
        const auto& record = world.garage().displayBike().get<rendertiedot>();
        EXPECT_EQ(record.mopo, step % kBikeModelCount);
        EXPECT_EQ(world.prefs().getInt(keys::statSpeed), record.speed);
        EXPECT_EQ(world.text("bikeshoptext11"), record.namee);
    }
    world.play("tap previousmopo");
    EXPECT_EQ(shownModel(world), 28);
}

TEST(Garage, ADragTurnsTheViewOnlyFromItsCornerAndWithinLimits) {
    TestGarage world;
    world.own(1);
    world.enter();
    const Object pivot = world.garage().camerapivot;
    // None of these may turn the view: the first starts too far right, the second at the wrong
    // height, and the third starts in the right place but covers just 2 % of the width.
    world.play("drag 0.5 0.3 0.7 0.3 0.3\n drag 0.02 0.8 0.19 0.8 0.3\n drag 0.1 0.3 0.12 0.3 0.3");
    EXPECT_TRUE(isNear(pivot.localEulerAngles(), {}));

    // A second finger that taps far away leaves the first one's start where it was.
    const Vec2 start = Vec2(0.02f, 0.3f) * world.screenSize();
    // Two frames after each report let the garage see every position before the next one replaces
    // it.
    const auto finger = [&](long id, Vec2 at, bool down = true) {
        world.input().reportFinger(id, at, down);
        world.runFrames(2);
    };
    finger(1, start);
    finger(2, {800, 600});
    finger(2, {800, 600}, false);
    // The finger moves 20 pixels in all, too few to count as a drag. Measured from the second
    // finger's place at 800, 600 it would be hundreds of pixels, and the view would turn.
    for (float x = 2; x <= 20; x += 2)
        finger(1, start + Vec2(x, 0));
    finger(1, start + Vec2(20, 0), false);
    EXPECT_TRUE(isNear(pivot.localEulerAngles(), {}));

    world.play("drag 0.02 0.3 0.19 0.3 0.3");
    EXPECT_GT(pivot.localEulerAngles().y, 10);
    world.play("drag 0.1 0.2 0.1 0.49 1");
    EXPECT_NEAR(pivot.localEulerAngles().x, 19, 1.1f);
    world.play("drag 0.1 0.49 0.1 0.2 2");
    // Angles read back run from 0 to 360, so 331 is 29 degrees the other way. The tilt therefore
    // stops at about 19 on one side and 29 on the other, even though this drag lasts longer.
    EXPECT_NEAR(pivot.localEulerAngles().x, 331, 1.1f);
}

TEST(ModelRecord, StagesChangeTheRideStatsWithinTheirLimits) {
    struct Case {
        std::vector<std::pair<PartSlot, int>> stages;
        std::array<int, 4> speedAccelerationWheelieGrip;
    };
    // The first row holds the stock values that the others start from. Wheelie stays between 0 and
    // 100 and grip ends at 100, but grip has no floor at zero: intake and motor at stage 4 bring
    // it down from 90 to -30.
    const Case cases[] = {
        {{}, {60, 50, 50, 90}},
        {{{PartSlot::Motor, 2}, {PartSlot::Exhaust, 3}, {PartSlot::Rims, 1}}, {74, 58, 70, 70}},
        {{{PartSlot::Intake, 4}, {PartSlot::Motor, 4}}, {96, 70, 100, -30}},
        {{{PartSlot::Swingarm, 2}, {PartSlot::Tyres, 4}}, {60, 50, 0, 100}},
        {{{PartSlot::Suspension, 1}}, {60, 50, 40, 100}},
    };
    TestWorld world;
    for (const Case& tuning : cases) {
        // All cases share one store, so stages left from the case before would add to this one.
        world.prefs().eraseAll();
        for (const auto& [slot, stage] : tuning.stages)
            world.prefs().setInt(keys::partStage(slot, 12), stage);
        auto& record = world.create("bike").add<rendertiedot>();
        // Must be the same number as in the part keys above, or the record would load the stages
        // of another model.
        record.mopo = 12;
        record.grip = 90;
        record.lataamopontunet();
        const auto stat = [&](std::string_view key) { return world.prefs().getInt(key); };
        EXPECT_EQ((std::array{stat(keys::statSpeed), stat(keys::statAcceleration), stat(keys::statWheelie),
                              stat(keys::statGrip)}),
                  tuning.speedAccelerationWheelieGrip);
    }
}

TEST(ParkingHall, SwapsTakesAndStoresWholeRecords) {
    TestGarage world;
    Prefs& prefs = world.prefs();
    world.own(2);
    usedBike(2).saveInUse(prefs);
    // Slot 0 and the bike in use hold different records, so the swap below shows in both places.
    usedBike(3).saveParked(prefs, 0);
    world.enter();

    world.play("tap openparkinghall\n wait 0.5\n tap Change");
    EXPECT_EQ(GarageBikeRecord::inUse(prefs), usedBike(3));
    EXPECT_EQ(GarageBikeRecord::parked(prefs, 0), usedBike(2));
    EXPECT_EQ(shownModel(world), 3);

    // The hall opens at slot 0, and one step on leads to the empty slot 1.
    world.play("tap openparkinghall\n wait 0.5\n tap \"hall next\"\n tap Store");
    EXPECT_EQ(prefs.getInt("mopoinslot1"), 3);
    // The colour keys count from 1 but the part keys from 0: colour 2 is the second entry of its
    // array, while part 3 is the fourth and condition 5 the sixth.
    EXPECT_EQ(prefs.getInt("mopocolor2inslot1"), 2);
    EXPECT_EQ(prefs.getInt("mopopart3inslot1"), 4);
    EXPECT_EQ(prefs.getInt("mopopartcondition5inslot1"), 40);
    EXPECT_FALSE(GarageBikeRecord::inUse(prefs).hasBike());

    // Slot 0 still holds model 2 from the swap. Taking it must also empty the slot, or the bike
    // would exist twice.
    world.play("tap openparkinghall\n wait 0.5\n tap Take");
    EXPECT_EQ(GarageBikeRecord::inUse(prefs), usedBike(2));
    EXPECT_FALSE(GarageBikeRecord::parked(prefs, 0).hasBike());
    EXPECT_EQ(shownModel(world), 2);
}

TEST(ParkingHall, APressWhileItOpensLosesNoBike) {
    TestGarage world;
    world.own(1);
    // With every slot full, a bike that is put down by mistake has no free place to go to. Even
    // slots hold model 2 and odd ones model 3.
    for (int slot = 0; slot < kParkingSlotCount; ++slot)
        usedBike(2 + slot % 2).saveParked(world.prefs(), slot);
    world.enter();

    // The press comes 0.4 seconds after the hall is opened, sooner than the half second that the
    // test above waits. It has to end as a complete swap with slot 0.
    world.play("tap openparkinghall\n wait 0.4\n tap buybike\n wait 1");
    EXPECT_EQ(GarageBikeRecord::parked(world.prefs(), 0).model, 1);
    EXPECT_EQ(GarageBikeRecord::inUse(world.prefs()), usedBike(2));
    // Exactly one bike may carry the tag, so the one shown before the swap must be gone.
    EXPECT_EQ(world.scene().findTagged(kShownBikeTag), std::vector({world.garage().displayBike()}));
    EXPECT_EQ(world.garage().mopo, 2);
}

TEST(Sale, OnlyTheBikeInUseIsSoldAndOnlyOnce) {
    TestGarage world;
    world.own(2);
    world.enter();
    // Read before the sale, while the bike is still on display.
    const int price = world.garage().displayBike().get<rendertiedot>().prize;
    auto& seller = world.find("sellmenu").get<sellmenu>();

    // Model 3 is on display now but model 2 is in use. The direct call must pay nothing for a bike
    // that is merely being looked at.
    world.play("tap nextmopo\n tap openbikesmenu\n tap opensellmenu");
    seller.sellbike();
    EXPECT_EQ(world.prefs().getInt(keys::coins), 0);

    world.play("tap keepbike\n tap previousmopo\n tap openbikesmenu\n tap opensellmenu\n tap sellnowbutton");
    // The bike is already sold, so this second call must leave the coins at half the price.
    seller.sellbike();
    EXPECT_EQ(world.prefs().getInt(keys::coins), price / 2);
    EXPECT_FALSE(GarageBikeRecord::inUse(world.prefs()).hasBike());
}

TEST(GarageLong, NonsenseInTheStoreNeverBlocksIt) {
    using Value = std::variant<int, float, std::string>;
    // Besides numbers out of range, the list has a float too large for an int, one that is not a
    // number, and text under keys that are read as numbers.
    const Value nonsense[] = {99,
                              -7,
                              500,
                              std::numeric_limits<int>::max(),
                              std::numeric_limits<int>::min(),
                              1e30f,
                              std::numeric_limits<float>::quiet_NaN(),
                              std::string("text")};
    constexpr std::string_view kKeys[] = {"coins",
                                          "mopo",
                                          "mopoinuse",
                                          "maa",
                                          "firstmoped",
                                          "myname",
                                          "usedcolor1",
                                          "usedcolor3",
                                          "partinuse2",
                                          "partinuse01",
                                          "partinuse61",
                                          "partcondition2",
                                          "mopoinslot0",
                                          "mopoinslot7",
                                          "mopocolor1inslot1",
                                          "mopopart2inslot1",
                                          "1exhaust",
                                          "1bodycolor",
                                          "durability1",
                                          "haasterata",
                                          "maxhaasterata",
                                          "myrecord",
                                          "timeattack",
                                          "paidmoped",
                                          "achidone1",
                                          "shadow2",
                                          "layout",
                                          "isslider",
                                          "expertmode",
                                          "ismuted"};

    for (const Value& value : nonsense) {
        SCOPED_TRACE(&value - nonsense);
        TestGarage world;
        world.own(1);
        // This key is not in the list below, so slot 1 keeps a real bike whose colour and part are
        // then damaged.
        world.prefs().setInt("mopoinslot1", 2);
        for (std::string_view key : kKeys)
            if (const int* whole = std::get_if<int>(&value))
                world.prefs().setInt(key, *whole);
            else if (const float* real = std::get_if<float>(&value))
                world.prefs().setFloat(key, *real);
            else
                world.prefs().setText(key, std::get<std::string>(value));
        world.enter();
        // The script goes through the windows, gets a bike and starts a ride. The two expect lines
        // prove that the garage still did its work and did not merely survive.
        world.play(R"(tap openachievements
                      key Escape
                      tap openstats
                      key Escape
                      tap openparkinghall
                      wait 1
                      key Escape
                      tap getbike
                      wait 0.5
                      tap buybike
                      expect pref:mopoinuse == 1
                      tap gotoplay
                      tap course
                      tap pluslevel
                      key Escape
                      tap highway
                      expect scene == 1)");
    }
}

TEST(GarageLong, SurvivesAMonkey) {
    // One world serves all the visits, so whatever the taps bought, sold or changed is carried
    // into the next one.
    TestGarage world;
    world.own(2, 5'000'000);
    for (int visit = 0; visit < 30; ++visit) {
        world.enter();
        // A tap that starts a ride leaves the garage and ends the visit early; the next round
        // enters again.
        for (int second = 0; second < 4 && world.sceneIndex() == SceneIndex::Garage; ++second)
            world.play("monkey 1");
    }
}

} // namespace
} // namespace kickstand
