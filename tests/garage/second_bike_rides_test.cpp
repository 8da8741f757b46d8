/*
 * Checks that the ride window closes the rides which a motocross bike cannot finish, explains why
 * on the card, and leaves all of them open for a road bike. A helper enters the garage with a
 * given model and notes the state of each card by name. Those notes stay valid after a ride has
 * replaced the scene, whereas the footnotes are read from the window that is open at the time.
 */
#include "garage/test_garage.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shared/scenes.h"

namespace kickstand {
namespace {

constexpr int kMotocross = 9, kRoadBike = 2;

/// Whether each card of the ride window can be tapped, as it opens for a bike of that model.
std::map<std::string, bool> openCards(TestGarage& world, int model) {
    world.own(model);
    world.enter();
    world.play("tap gotoplay");
    std::map<std::string, bool> open;
    for (const Object card : world.find("ride list").child(0).children())
        open[card.name()] = card.get<Button>().interactable;
    return open;
}

TEST(SecondBikeRides, TheWindowClosesTheRidesThatAMotocrossBikeCannotFinishAndSaysWhy) {
    TestGarage world;
    const std::map<std::string, bool> open = openCards(world, kMotocross);
    for (const char* finished :
         {"challenges", "dailyevent", "townride", "circuit", "drifttrack", "wheelietrack"}) {
        SCOPED_TRACE(finished);
        // A card that is not in the window makes at() throw, so a renamed one cannot pass
        // unnoticed.
        EXPECT_FALSE(open.at(finished));
        EXPECT_EQ(world.find(finished).child("footnote").get<Text>().text(),
                  "Motocross and minis can't finish");
    }
    for (const char* free : {"freeride", "highway", "jumppark", "endlessroad"})
        EXPECT_TRUE(open.at(free)) << free;
    world.play("tap jumppark");
    EXPECT_EQ(world.sceneIndex(), SceneIndex::Tracks);

    // Enters the garage again from the track, now with the other bike.
    for (const auto& [card, enabled] : openCards(world, kRoadBike))
        EXPECT_TRUE(enabled) << card;
    EXPECT_NE(world.find("townride").child("footnote").get<Text>().text(),
              "Motocross and minis can't finish");
}

} // namespace
} // namespace kickstand
