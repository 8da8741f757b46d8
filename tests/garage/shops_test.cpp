/*
 * Plays the garage's shops through their on-screen controls and checks what reaches the
 * preferences, the captions and the materials on the bike. The preferences are the shared state: a
 * test stores a saved game, loads the garage, opens shops by script and reads the same store back.
 * Previews and purchases are checked apart, since leaving a shop unpaid must undo the first and
 * never write the second.
 */
#include "garage/hub/stand_groups.h"
#include "garage/model_record.h"
#include "garage/shops/colour_shop.h"
#include "garage/shops/paint_menu.h"
#include "garage/shops/parts_menu.h"
#include "garage/shops/tuning_shop.h"
#include "garage/shops/upgrades.h"
#include "garage/test_garage.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"
#include "riding/spawn/bike_spawn.h"

namespace kickstand {
namespace {

/// The name of the paint on the first object of that tag or name that shows below `root`.
std::string paintOf(Object root, std::string_view part) {
    for (MeshRenderer* renderer : root.getAllBelow<MeshRenderer>())
        if (const Object object = renderer->object();
            object.activeInHierarchy() && (object.tag() == part || object.name() == part)) {
            // Only the last material counts. A copy named "Lime (Instance)" gives "Lime"; without
            // the suffix find returns npos and substr keeps the whole name.
            const std::string& name = renderer->sharedMaterials().back()->name;
            return name.substr(0, name.find(" (Instance)"));
        }
    return "no such part";
}

class Shops : public testing::Test, public TestGarage {
protected:
    // The saved game has to be in the store before the scene loads. own overwrites the coins, the
    // selected model and the bike in use, so values stored earlier for these are lost.
    void visit(int model, int coins, std::string_view card) {
        own(model, coins);
        enter();
        open(card);
    }

    void open(std::string_view card) { play(joined("tap openbikesmenu\n tap ", card, "\n wait 0.2")); }
    int pref(std::string_view key) { return prefs().getInt(key); }
    // mopo33 takes precedence while it exists. It is expected to be gone once the parts menu
    // closes, so the bike is looked up afresh at each call.
    Object bike() { return tryFind("mopo33") ? find("mopo33") : garage().displayBike(); }

    // Gives the first child that is switched on, or -1 if none is. Exhaust level 2 of the parts
    // menu shows as child 1, but tuning stage 3 as child 3.
    int shownChild(std::string_view holder) {
        const Object parent = bike().descendant(holder);
        for (int index = 0; index < parent.childCount(); ++index)
            if (parent.child(index).activeSelf())
                return index;
        return -1;
    }

    /// Too few coins must change nothing but open the coin shop.
    void expectRefusal(std::string_view script, std::string_view key) {
        // The script must end with the tap that tries to pay. The key has to be absent altogether,
        // so even a stored 0 would fail. Closing the coin shop leaves the caller's shop open for
        // its next steps.
        const int coins = pref(keys::coins);
        play(joined(script, "\n expect onscreen:shopmenu == 1\n tap \"shopmenu close\""));
        EXPECT_EQ(pref(keys::coins), coins);
        EXPECT_FALSE(prefs().has(key));
    }

    // Each tap relies on the menu that the one before left open, so the steps can't be reordered
    // freely. The caller must provide ample coins, or a refusal brings up the coin shop in the
    // middle of the tour.
    void useEveryShop(bool isPolice) {
        play(R"(tap openbikesmenu
                tap opentuningmenu
                tap "slot 0"
                tap buybuttonii5
                tap buyupgradesnow
                tap "tuning page 1"
                tap "slot 5"
                tap buybuttonii4
                tap buyupgradesnow
                tap "tuningmenu back"
                tap openupgradesmenu
                tap "upgrade Turbo"
                tap "upgradesmenu back"
                tap openpartsmenu
                wait 0.2
                tap "Brake level 2"
                tap savepartsbutton
                tap "partsmenu back"
                tap opencolourshop
                tap "Trim Gold"
                tap savepaintbutton
                tap openbikesmenu
                tap openoutfitmenu
                tap "try Clothes 7"
                tap buyoutfit
                tap "outfitmenu back"
                tap openpaintmenu
                tap "paint Lime")");
        EXPECT_EQ(paintOf(bike(), "body"), "Lime");
        play("tap \"paintmenu close\"");
        if (isPolice)
            return;

        open("openpaintstand");
        for (const PaintArea& area : kPaintAreas) {
            play(joined("tap ", area.tab, "\n tap \"paint Mint\""));
            EXPECT_EQ(paintOf(find("maalauspaikka"), area.tag), "Mint") << area.tag;
        }
        // The wait covers the bike's return from the stand: the stand test finds it still away 1 s
        // after savecolor.
        play("tap savecolor\n wait 1.4");
        open("opendecalsmenu");
        play("tap \"decal 2\"\n tap applydecal\n wait 1.4");
        EXPECT_EQ(paintOf(bike(), "body"), "Mint");
        EXPECT_EQ(paintOf(bike(), "Badge"), "decal");
    }
};

using ShopsLong = Shops;

TEST_F(Shops, AStageCountsOnlyOnceConfirmed) {
    visit(5, 500, "opentuningmenu");
    const int stock = pref(keys::statSpeed);
    prefs().setInt("partinuse05", 2);
    // Confirming with no stage chosen must keep the stored stage 2 and the coins. The key is then
    // erased so that the purchase below starts from an empty slot.
    find("buyupgradesnow").get<buyupgnow>().ostaosanyt();
    EXPECT_EQ(pref("partinuse05"), 2);
    EXPECT_EQ(pref(keys::coins), 500);
    prefs().erase("partinuse05");

    // Slot 0 of model 5 is stored as partinuse05. buybuttonii4 offers stage 3, at a price of 0, so
    // the 500 coins last to the end.
    play("tap \"slot 0\"\n tap buybuttonii4");
    EXPECT_EQ(text("buyupgradesnow"), "Buy stage 3 exhaust\n0");
    EXPECT_EQ(shownChild("putkenpaikka"), 3);
    play("tap buyupgradesnow\n tap buybuttonii4");
    EXPECT_EQ(text("buyupgradesnow"), "Select stage 3 exhaust");
    EXPECT_EQ(pref("partinuse05"), 3);

    // A stage that is merely tapped already raises the stored speed: 6 from the bought exhaust and
    // 16 from the trial in slot 6. Leaving without confirming must take the 16 off again.
    play("tap \"slot 6\"\n tap buybuttonii5");
    EXPECT_EQ(pref(keys::statSpeed), stock + 6 + 16);
    play("tap \"tuningmenu close\"\n tap gotoplay\n tap freeride");
    EXPECT_EQ(pref(keys::statSpeed), stock + 6);
    EXPECT_EQ(pref(keys::coins), 500);
}

TEST_F(Shops, TheInstalledStageShowsItsWear) {
    visit(5, 0, "opentuningmenu");
    // The light is still green at 71 and yellow at 70, and a stored -5 is shown as 0%.
    const std::tuple<int, std::string_view, Color> cases[] = {{100, "100%", colors::green},
                                                              {71, "Repair\n71%", colors::green},
                                                              {70, "Repair\n70%", {1, 1, 0}},
                                                              {-5, "Repair\n0%", colors::red}};
    for (const auto& [condition, caption, light] : cases) {
        prefs().setInt("partcondition6", condition);
        play("tap \"slot 6\"");
        EXPECT_EQ(find("buybuttonii1").child(5).get<Text>().text(), caption);
        EXPECT_EQ(find("buybuttonii1").child(1).child(0).get<Image>().color, light);
    }
}

TEST_F(Shops, PartLevelsAreBoughtOnceAndOpenTheNext) {
    visit(2, 29'999, "openpartsmenu");
    // The driver throws when a control can't be tapped, and level 3 stays shut until level 2 is
    // owned.
    EXPECT_ANY_THROW(play("tap \"Exhaust level 3\""));
    expectRefusal("tap \"Exhaust level 2\"\n tap \"Nitro level 2\"\n tap savepartsbutton", "2exhaust");
    // With the nitro back at level 1 the exhaust alone is affordable: 29 999 - 14 999 = 15 000.
    // Owning it opens level 3, which shows as a preview at child 2 until the menu closes.
    play("tap \"Nitro level 1\"\n tap savepartsbutton\n tap \"Exhaust level 3\"");
    EXPECT_EQ(pref(keys::coins), 14'999);
    EXPECT_EQ(shownChild("putkenpaikka1"), 2);

    play("tap \"partsmenu close\"");
    EXPECT_FALSE(tryFind("mopo33"));
    EXPECT_EQ(shownChild("putkenpaikka1"), 1);
    open("openpartsmenu");
    // Fitting stock parts doesn't give up what was paid for, so level 2 comes back without a
    // charge.
    play("tap stockparts\n tap savepartsbutton\n tap \"Exhaust level 2\"\n tap savepartsbutton");
    EXPECT_EQ(pref(keys::coins), 14'999);
    EXPECT_EQ(pref("2exhaust"), 2);

    play("tap \"Nitro level 2\"\n tap \"partsmenu back\"\n tap openpartsmenu\n tap savepartsbutton");
    EXPECT_EQ(pref("2nitro"), 0) << "a level left in the basket came free";
}

TEST_F(Shops, ASaveKeepsWhatWasNeverLoaded) {
    own(2, 99'000);
    prefs().setInt("2nitro", 4);
    prefs().setInt("usedcolor2", 9);
    enter();
    // The components are called directly with no menu opened, so only the rims and the first
    // colour are chosen. The save must leave nitro 4 and second colour 9 alone instead of writing
    // defaults over them.
    find("Rims level 2").get<selectparts>().select();
    find("savepartsbutton").get<saveparts>().savepartsnow();
    sliderpaintchange& painter = find("savepaintbutton").get<sliderpaintchange>();
    painter.paintnow(5);
    painter.savecolor();
    EXPECT_EQ(std::tuple(pref("2rim"), pref("2nitro"), pref("usedcolor1"), pref("usedcolor2")),
              std::tuple(2, 4, 5, 9));
}

TEST_F(Shops, PaintStaysOnlyOncePaidFor) {
    visit(5, 1499, "openpaintmenu");
    expectRefusal("tap \"paint Lime\"\n tap savecolor\n expect pref:usedcolor1 == 0", "none");
    play("tap \"paintmenu close\"");
    EXPECT_EQ(paintOf(bike(), "body"), "body");

    prefs().setInt(keys::coins, 1500);
    open("openpaintmenu");
    // Both areas together cost 1500, as the balance of 0 shows. Gold is colour 2 in the second
    // entry and Snow colour 23 in the third.
    play("tap selectvanne1paint\n tap \"paint Gold\"\n tap selectchassispaint\n tap \"paint Snow\"\n tap "
         "savecolor");
    EXPECT_EQ(GarageBikeRecord::inUse(prefs()).paint, (std::array{0, 2, 23, 0}));
    EXPECT_EQ(text("coins"), "0");
    EXPECT_EQ(paintOf(bike(), "rim1"), "Gold");

    open("openpaintmenu");
    // The first tap on resetcolors must leave the saved colours as they are; the second clears
    // them.
    play("tap resetcolors\n expect pref:usedcolor3 == 23\n tap resetcolors");
    EXPECT_EQ(paintOf(bike(), "rim1"), "rim");
}

TEST_F(Shops, PaintTakesTheShaderOfTheGraphicsLevelButOneModelKeepsItsOwn) {
    // Model 5 gets the Standard shader at graphics level 1 only, while model 26 keeps it even at
    // level 0.
    const std::tuple<int, int, std::string_view, Shading> cases[] = {
        {5, 0, "body", Shading::VertexLit},
        {5, 1, "body", Shading::Standard},
        {5, 2, "body", Shading::VertexLit},
        {26, 0, "bike8katteet", Shading::Standard}};
    for (const auto& [model, graphics, part, shading] : cases) {
        SCOPED_TRACE(joined(model, " ", graphics));
        prefs().setInt(keys::graphicsLevel, graphics);
        visit(model, 0, "openpaintmenu");
        play("tap \"paint Lime\"");
        for (MeshRenderer* renderer : bike().getAllBelow<MeshRenderer>())
            if (renderer->object().tag() == part || renderer->object().name() == part) {
                for (const MaterialPtr& paint : renderer->sharedMaterials())
                    EXPECT_EQ(paint->shading, shading) << renderer->object().name();
            }
    }
}

TEST_F(Shops, ParkedBikesOfOneModelKeepTheirOwnPaint) {
    own(1);
    const std::tuple<int, int, std::string_view> parked[] = {
        {5, 7, "Lime"}, {5, 0, "body"}, {23, 10, "Mint"}, {23, 14, "Navy"}};
    // Both loops count slots from 0 in the same order, so slot n holds parked[n]. Each model is
    // parked twice in different colours: one material shared by the pair would show the same name
    // on both. Colour 0 keeps the model's own material.
    for (int slot = 0; const auto& [model, colour, name] : parked)
        GarageBikeRecord{.model = model, .paint = {colour}}.saveParked(prefs(), slot++);
    enter();
    play("tap openparkinghall\n wait 0.6");
    for (int slot = 0; const auto& [model, colour, name] : parked)
        EXPECT_EQ(paintOf(garage().varastoruudut[slot++], model == 23 ? "10rkatteet" : "Paint"), name);
}

TEST_F(Shops, UpgradesGrowDearerAndComeBackFree) {
    visit(3, 4799, "openupgradesmenu");
    expectRefusal("tap \"upgrade Motor\"", "mopo3motor");
    prefs().setInt(keys::coins, 100'000);
    // Two steps are paid, 4800 and 5700, then one level is given up. That level now costs 0 to
    // take back, and the step after it 6600.
    play("tap \"upgrade Motor\"\n tap \"upgrade Motor\"\n tap \"lower Motor\"");
    const Text& price = find("upgrade Motor").child(0).get<Text>();
    EXPECT_EQ(price.text(), "0 ");
    play("tap \"upgrade Motor\"");
    EXPECT_EQ(price.text(), "6 600");
    EXPECT_EQ(pref(keys::coins), 100'000 - 4800 - 5700);
    // Levels start at 1, so two steps make 3, while paidpart counts the payments and is 2.
    EXPECT_EQ(std::tuple(pref("mopo3motor"), pref("mopo3motorpaid"), pref("paidpart")), std::tuple(3, 3, 2));

    for (int level = 3; level < kHighestUpgradeLevel; ++level)
        play("tap \"upgrade Motor\"");
    EXPECT_EQ(price.text(), "MAX");
    EXPECT_EQ(pref("paidpart"), 9);

    // A full row offers nothing more, not even the coin shop, but can still be lowered.
    EXPECT_ANY_THROW(play("tap \"upgrade Motor\""));
    play("expect onscreen:shopmenu == 0\n tap \"lower Motor\"\n tap \"upgrade Motor\"");
    EXPECT_EQ(price.text(), "MAX");
    EXPECT_EQ(pref("paidpart"), 9);
}

TEST_F(Shops, TheGearingTradesAccelerationForSpeedInTheRide) {
    visit(5, 0, "openupgradesmenu");
    const int speed = pref(keys::statSpeed), acceleration = pref(keys::statAcceleration);
    // The slider at 1 multiplies speed by 1.15 and divides acceleration by the same factor. The
    // stats are stored as whole numbers, hence the tolerance of 1.
    play("slide gearing 1\n release gearing\n tap \"upgradesmenu close\"\n tap gotoplay\n tap freeride");
    EXPECT_NEAR(pref(keys::statSpeed), speed * 1.15, 1);
    EXPECT_NEAR(pref(keys::statAcceleration), acceleration / 1.15, 1);
}

TEST_F(Shops, ShopColoursArePricedByModelAndLieUnderThePaint) {
    EXPECT_EQ(shopColourPrice(6, 7), 20'000);
    EXPECT_EQ(shopColourPrice(10, 11), 100'000);
    visit(3, 24'999, "opencolourshop");
    expectRefusal(
        "tap \"Trim Candy violet\"\n tap \"colour area 1\"\n tap \"Spokes Black\"\n tap savepaintbutton",
        "3bodycolor");
    prefs().setInt(keys::coins, 25'000);
    // Colour 7 is Lime. As the fourth paint entry it must cover the rim, although shop colour 2 is
    // bought and saved beneath it. The refused choices are still in the basket, so one more tap
    // pays 25 000 for both.
    prefs().setInt("usedcolor4", 7);
    play("tap savepaintbutton");
    EXPECT_EQ(std::tuple(pref("3bodycolor"), pref("3rimcolor"), pref(keys::coins)), std::tuple(9, 2, 0));
    EXPECT_EQ(paintOf(bike(), "body1"), "Candy violet");
    EXPECT_EQ(paintOf(bike(), "rim"), "Lime");
}

TEST_F(Shops, AnOutfitIsWornOnlyOnceSelected) {
    prefs().setInt(keys::wornVisor, 2);
    visit(1, 0, "openoutfitmenu");
    play("tap \"try Clothes 5\"");
    EXPECT_EQ(paintOf(bike(), "Tolvan_body"), "Inferno");
    // Reopening the menu must drop the tried clothes, so buyoutfit stores the helmet alone and the
    // visor keeps its earlier 2.
    play("tap \"outfitmenu back\"\n tap openoutfitmenu\n tap \"shelf 1\"\n tap \"try Helmet 3\"\n tap "
         "buyoutfit");
    EXPECT_EQ(std::tuple(pref(keys::wornClothes), pref(keys::wornHelmet), pref(keys::wornVisor)),
              std::tuple(0, 3, 2));
}

TEST_F(Shops, TheStandTakesTheBikeApartAndGivesItBack) {
    visit(5, 1500, "openpaintstand");
    const Object stand = find("maalauspaikka");
    EXPECT_FALSE(tryFind("mopo1"));
    std::string groups;
    // Lists the group tags in child order, with "!" after each group that is switched on; only
    // tankki is at first.
    for (const Object group : stand.children())
        groups += joined(group.tag(), group.activeSelf() ? "! " : " ");
    EXPECT_EQ(groups, "swingarm chassis rim tankki! lokari vannekeha tapit ratas2 ");
    EXPECT_TRUE(
        isNear({Vec2(stand.child(int(StandGroup::Spokes)).position()), 0}, {Vec2(stand.position()), 0}));

    play("tap \"spray can 2\"\n expect pref:selectedcan == 2\n tap spraynow\n tap savecolor\n wait 1");
    EXPECT_EQ(GarageBikeRecord::inUse(prefs()).paint, (std::array{13, 13, 0, 0}));
    // After 1 s the stand is empty but the bike is not back yet; the next 0.4 s bring it back.
    EXPECT_EQ(stand.childCount(), 0);
    EXPECT_FALSE(tryFind("mopo1"));
    play("wait 0.4\n tap gotoplay");
    EXPECT_EQ(paintOf(bike(), "chassis"), "Lake");
}

TEST_F(Shops, PoliceBikesStayOffTheStands) {
    visit(26, 0, "openpaintstand");
    open("opendecalsmenu");
    EXPECT_TRUE(bike());
    EXPECT_FALSE(garage().maalaanyt);
}

TEST_F(Shops, TheOlderSwitchShowsTheFirstThreeLevels) {
    own(5);
    enter();
    // These are stored after the garage has loaded, so the direct call below is what applies them.
    // Exhaust 3 shows child 2; rim 4 lies beyond the three levels that this method handles and
    // falls back to child 0.
    prefs().setInt("5exhaust", 3);
    prefs().setInt("5rim", 4);
    find("bikespawn").get<bikespawn>().changeparts2(garage().mopo);
    EXPECT_EQ(std::tuple(shownChild("putkenpaikka1"), shownChild("WheelFront1")), std::tuple(2, 0));
}

// Runs on the full game content, because TestGarage leaves the ride scenes empty. Navy is tried
// after Lime was paid for and must not reach the ride, while the selected Inferno must.
TEST(ShopsRideLong, TheRiddenBikeWearsWhatWasPaidForAndNoPreview) {
    TestWorld world(gameContent());
    drive::Driver(world).run(R"(scene 0
        tap closeprivacy
        tap getbike
        wait 0.5
        tap buybike
        pref coins int 7000
        tap openbikesmenu
        tap opencolourshop
        tap "Trim Blue"
        tap savepaintbutton
        tap openbikesmenu
        tap openpaintmenu
        tap "paint Lime"
        tap savecolor
        tap openbikesmenu
        tap openoutfitmenu
        tap Inferno
        tap Select
        tap "outfitmenu back"
        tap openpaintmenu
        tap "paint Navy"
        tap "paintmenu close"
        tap gotoplay
        tap freeride
        wait 1.5)");
    const Object bike = world.find("mopo");
    EXPECT_EQ(paintOf(bike, "body"), "Lime");
    EXPECT_EQ(paintOf(bike, "body1"), "Blue");
    EXPECT_EQ(paintOf(bike, "limbs"), "Inferno");
}

TEST_F(ShopsLong, NonsenseInTheStoreStopsNoShop) {
    // One value far too high, one below zero, and the lowest int, whose negation would overflow.
    for (const int nonsense : {500, -7, std::numeric_limits<int>::min()}) {
        own(5, 9'000'000);
        for (const char* key : {"partinuse0", "partinuse05", "partinuse55", "partcondition0", "5rim",
                                "5brake", "5nitro", "usedcolor1", "usedcolor3", "5rimcolor", "5decal",
                                "mopo5turbo", "mopo5rpmpaid", "vaatepaalla", "kyparapaalla2"})
            prefs().setInt(key, nonsense);
        // Keeps the turbo below the top level, since the tour taps its upgrade once and a full row
        // makes the driver throw.
        prefs().setInt("mopo5turbo", glm::min(nonsense, 9));
        prefs().setFloat("5gearing", float(nonsense));
        prefs().setText("usedcolor2", "red");
        enter();
        useEveryShop(false);
        EXPECT_LT(pref(keys::coins), 9'000'000);
        EXPECT_LT(pref(keys::statSpeed), 200);
    }
}

TEST_F(ShopsLong, EveryModelGoesThroughEveryShop) {
    for (int model = 0; model < kBikeModelCount; ++model) {
        SCOPED_TRACE(model);
        own(glm::max(model, 1), 9'000'000);
        // This must follow own, which stores the model it was given. Model 0 thus runs with the
        // record of model 1.
        prefs().setInt(keys::selectedModel, model);
        enter();
        useEveryShop(model == 26 || model == 27);
    }
}

} // namespace
} // namespace kickstand
