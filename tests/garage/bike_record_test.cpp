/*
 * Checks with plain values, without a running garage, how rides wear down a bike's parts and which
 * models the shop offers on a given day.
 */
#include "garage/bike_record.h"
#include "garage/garage_controller.h"
#include "support/test_world.h"

#include <algorithm>
#include <set>

namespace kickstand {
namespace {

TEST(GarageBikeRecord, TwentyRidesWearOutTheTyres) {
    GarageBikeRecord bike = GarageBikeRecord::fromShop(3);
    for (int ride = 0; ride < 20; ++ride) {
        EXPECT_FALSE(bike.isWornOut());
        bike.wear();
    }
    // A ride takes 1, 2, 5, 0, 1, 1 and 3 off the parts in order, so the third part reaches 100 -
    // 20 * 5 = 0 on the last ride and not before.
    EXPECT_EQ(bike.conditions, (std::array{80, 60, 0, 100, 80, 80, 40}));
    EXPECT_TRUE(bike.isWornOut());
}

TEST(GarageBikeRecord, TunedPartsWearFasterAndTheNosNeverCounts) {
    GarageBikeRecord bike = GarageBikeRecord::fromShop(3);
    bike.stages.fill(2);
    bike.conditions[int(PartSlot::Nos)] = 0;
    bike.wear();
    // Stage 2 triples the loss of four parts, such as from 5 to 15 for the third, while the first
    // and the sixth still lose 1.
    EXPECT_EQ(bike.conditions, (std::array{99, 94, 85, 0, 97, 99, 91}));
    EXPECT_FALSE(bike.isWornOut());
}

TEST(ShopSelection, IsTenDifferentModelsThatChangeWithTheDay) {
    std::set<int> everStocked;
    for (int day = 20000; day < 20030; ++day) {
        const std::vector<int> small = shopSelection(0, day, 10), large = shopSelection(1, day, 10);
        EXPECT_EQ(small, shopSelection(0, day, 10));
        EXPECT_EQ(small.front(), 1);
        EXPECT_LT(small.back(), 12);
        EXPECT_GE(large.front(), 12);
        for (const std::vector<int>& row : {small, large}) {
            EXPECT_EQ(std::set(row.begin(), row.end()).size(), 10u);
            everStocked.insert(row.begin(), row.end());
        }
    }
    EXPECT_EQ(everStocked.size(), 28u);
    EXPECT_TRUE(shopSelection(2, 20000, 10).empty());
}

} // namespace
} // namespace kickstand
