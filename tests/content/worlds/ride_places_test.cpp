/*
 * Loads each place in turn, compares its number of checkpoints with the table and collects the
 * numbers of its hidden items. Only after the last place are the items compared, since the ten are
 * spread over all of them.
 */
#include "content/game_content.h"
#include "drive/driver.h"
#include "modes/hidden_item.h"
#include "shared/scenes.h"
#include "support/test_world.h"

#include <fmt/core.h>

#include <set>

namespace kickstand {
namespace {

struct Place {
    int scene;
    int ride;
    std::size_t checkpoints;
};

/// Every place that a ride button leads to and that hides something, with its checkpoints.
constexpr Place kPlaces[] = {
    {SceneIndex::Town, RideSelector::FreeRide, 0},
    {SceneIndex::Town, RideSelector::Town, 2},
    {SceneIndex::Tracks, RideSelector::Circuit, 2},
    {SceneIndex::Tracks, RideSelector::JumpPark, 0},
    {SceneIndex::DriftTrack, RideSelector::DriftTrack, 2},
    {SceneIndex::WheelieTrack, RideSelector::WheelieTrack, 2},
};

TEST(RidePlacesLong, TenHiddenItemsInAllAndTwoCheckpointsOnEachLap) {
    std::multiset<int> items;
    for (const Place& place : kPlaces) {
        // A new world for each place keeps preferences and objects of the previous one out of the
        // counts.
        TestWorld world{gameContent()};
        drive::Driver player{world};
        player.run(fmt::format("pref maa int {}\nscene {}\nwait 0.1", place.ride, place.scene));
        const std::string where = fmt::format("scene {} ride {}", place.scene, place.ride);
        EXPECT_EQ(world.scene().findAll("checkpoint").size(), place.checkpoints) << where;
        for (const Object item : world.scene().findTagged("hiddenitem"))
            items.insert(item.get<hiddenitem>().itemnumber);
    }
    // A multiset keeps duplicates, so a number that is hidden twice fails here just as a lacking
    // one does.
    EXPECT_EQ(items, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

} // namespace
} // namespace kickstand
