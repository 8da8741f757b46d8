/*
 * Places cars by hand around a bike on a road along x, lets the traffic keeper run, and checks
 * where each car ends up relative to the bike. A car counts only once addCar() has listed it with
 * the keeper, together with its heading: 1 drives towards higher x, -1 towards lower.
 */
#include "content/wiring/world/highway_keeper.h"

#include "support/test_world.h"

#include <algorithm>

namespace kickstand {
namespace {

struct Traffic {
    // Stays the first member, since the initialisers of the next two create their objects in it.
    TestWorld world;
    Object bike = world.create("mopo");
    HighwayTraffic& keeper = world.create("traffic").add<HighwayTraffic>();

    Object addCar(float x, float lane, float heading) {
        const Object car = world.create("car", {x, 0, lane});
        keeper.cars.push_back({car, heading});
        return car;
    }

    /// Metres from the bike along the road.
    float aheadOf(Object car) const { return car.position().x - bike.position().x; }
};

TEST(HighwayTraffic, CarsOutOfReachComeBackWhereTheyWillMeetTheRider) {
    Traffic traffic;
    const Object oncoming = traffic.addCar(900, 2, -1);
    const Object pulledAway = traffic.addCar(900, -2, 1);
    const Object leftBehind = traffic.addCar(-900, -5, 1);
    const Object inReach = traffic.addCar(200, -5, 1);
    traffic.world.runSeconds(1);

    EXPECT_GT(traffic.aheadOf(oncoming), 250);
    EXPECT_LT(traffic.aheadOf(oncoming), 450);
    EXPECT_LT(traffic.aheadOf(pulledAway), -250) << "a car that drives away comes up again from behind";
    EXPECT_GT(traffic.aheadOf(pulledAway), -450);
    EXPECT_GT(traffic.aheadOf(leftBehind), 250);
    EXPECT_LT(traffic.aheadOf(leftBehind), 450);
    // Nothing else here moves the cars, so the exact 200 shows that the keeper leaves a car within
    // reach alone.
    EXPECT_EQ(traffic.aheadOf(inReach), 200);
}

TEST(HighwayTraffic, ANewBikeFindsTheLanesAroundItClearAndTheCarsApart) {
    Traffic traffic;
    traffic.world.runSeconds(1);
    constexpr int kCars = 6;
    std::vector<Object> cars;
    cars.reserve(kCars);
    for (int i = 0; i < kCars; ++i)
        cars.push_back(traffic.addCar(5000 + 10 * float(i), -2, -1));

    // All six cars stand between 5000 and 5050, right where the new bike appears, so each has to
    // be moved.
    traffic.bike.destroy();
    traffic.bike = traffic.world.create("mopo", {5000, 0, 0});
    traffic.world.runSeconds(1);
    std::vector<float> places;
    for (Object car : cars) {
        EXPECT_GT(traffic.aheadOf(car), 250);
        places.push_back(car.position().x);
    }
    // Sorting makes neighbours adjacent, whatever order the cars were put back in.
    std::ranges::sort(places);
    for (std::size_t i = 1; i < places.size(); ++i)
        EXPECT_GE(places[i] - places[i - 1], 26) << "cars in one lane keep their distance";
}

} // namespace
} // namespace kickstand
