/*
 * Runs the small moving parts of the menus frame by frame: two round gauges, a pager and the
 * turning bike. The gauges and the pager are put together by hand in an empty world, but the bike
 * needs the whole garage, because opening a window is what stops it.
 */
#include "garage/menus/menu_widgets.h"
#include "support/test_world.h"
#include "test_garage.h"

namespace kickstand {
namespace {

template <class Gauge>
Gauge& addGauge(TestWorld& world) {
    const Object object = world.create("gauge");
    Gauge& gauge = object.add<Gauge>();
    // The gauge draws through these two, so they are set before any value is given or any frame
    // runs.
    gauge.fillImage = object.add<Image>();
    gauge.displayText = object.addChild("percentage").add<Text>();
    return gauge;
}

TEST(MenuWidgets, OneGaugeStopsWhenFullAndTheOtherStartsAgain) {
    TestWorld world;
    RadialFill& fill = addGauge<RadialFill>(world);
    RadialProgress& progress = addGauge<RadialProgress>(world);
    int laps = 0;
    progress.onProgressComplete.add(progress, [&] { ++laps; });

    fill.setCurrentValue(1);
    EXPECT_EQ(fill.displayText->text(), "50.00%");

    world.runFrames(250);
    EXPECT_EQ(fill.displayText->text(), "100.00%");
    EXPECT_EQ(laps, 3);
    // 250 frames add 6.825, and three full rounds of 2 take away 6. The rest of 0.825 fills 0.4125
    // of the circle, so what runs over at the end of a round is carried into the next.
    EXPECT_NEAR(progress.fillImage->fillAmount, (250 * 0.0273f - 6) / 2, 1e-3f);
}

TEST(MenuWidgets, ThePagerWrapsAtBothEnds) {
    TestWorld world;
    const Object book = world.create("book");
    for (int page = 0; page < 3; ++page)
        book.addChild("page").setActive(page == 0).add<UIScreen>();
    UIManager& pager = book.add<UIManager>();

    pager.OnClickLeftRight(false);
    // The search finds active objects, so a single result also proves that the other pages are
    // hidden.
    EXPECT_EQ(world.scene().findAll("page"), std::vector({book.child(2)}));
    pager.OnClickLeftRight(true);
    EXPECT_EQ(world.scene().findAll("page"), std::vector({book.child(0)}));
}

TEST(MenuWidgets, TheBikeOnDisplayTurnsUntilAWindowOpensAndThenFacesTheWayItStood) {
    TestGarage garage;
    garage.own(1);
    garage.enter();
    const Object bike = garage.garage().displayBike();
    const Vec3 before = bike.forward();
    garage.runFrames(360); // half a degree a frame
    EXPECT_TRUE(isNear(bike.forward(), -before));

    garage.play("tap openbikesmenu");
    garage.runFrames(1);
    const Vec3 facing = euler(0, -90, 0) * kForward; // side on, as the garage puts it there
    EXPECT_TRUE(isNear(bike.forward(), facing));
    garage.runFrames(30);
    EXPECT_TRUE(isNear(bike.forward(), facing)) << "it stays put behind the window";
}

} // namespace
} // namespace kickstand
