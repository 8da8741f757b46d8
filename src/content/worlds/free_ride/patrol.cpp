/*
 * Lays the navigation ground for the town, sets out the patrol points and the police car, and
 * shows the state of a chase on the ride screen. The ground comes from physics triangles, gathered
 * when the navigation calls the function it was given. ChaseDisplay reads the car and the rider
 * after the frame's updates and drives the status line.
 */
#include "content/models/vehicles/police_car.h"
#include "content/screens/theme.h"
#include "content/worlds/free_ride/sections.h"
#include "content/worlds/kit/centre_line.h"
#include "content/worlds/town/town_plan.h"
#include "modes/traffic/police.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "riding/bike_animation.h"
#include "shared/keys.h"

namespace kickstand::free_ride {
namespace {

/// So far out in the forest that it cannot see the long straight in the first half minute.
constexpr Pose kStart{{200, 7, 620}, {}};
constexpr Vec3 kPatrolPoints[] = {{-155, 0, 112}, {340, 0, 2}, {50, 0, 398}};

constexpr Rect kOpenPlaces[] = {town::kCarPark, town::kSquare, town::kPetrolStation};

/// Everything paved, and whatever stands in the open places. Nothing stands on a street.
std::vector<Vec3> drivableGround(Physics& physics) {
    std::vector<Vec3> corners = physics.staticTriangles(
        [](Object object) { return object.tag() == surface::street || object.tag() == surface::ramp; });
    const std::vector<Vec3> obstacles =
        physics.staticTriangles([](Object object) { return object.tag() == surface::obstacle; });
    // Corners come in threes, one triangle after another, hence the step of 3. Only the first
    // corner is tested, so a triangle that straddles the edge of a place counts by that corner
    // alone.
    for (auto first = obstacles.begin(); first != obstacles.end(); first += 3)
        for (const Rect& place : kOpenPlaces)
            if (place.contains(onMap(*first)))
                corners.insert(corners.end(), first, first + 3);
    return corners;
}

/// Shows how near a chase is, and says so when it has ended the run.
class ChaseDisplay : public Behaviour {
public:
    ChaseDisplay(policecar& police, Text& line) : police_(police), line_(line) {}

    void lateUpdate() override {
        constexpr float kArrestedWithin = 4;
        const auto* rider = tryFind<BikeAnimation>("Player");
        const bool riding = rider && !rider->runHasEnded();
        // Here chased_ still holds the last frame's answer, so this must come before the update
        // below. In the frame after a run ends during a chase it is true and riding is false. The
        // update then clears it, and the message is set once.
        if (chased_ && rider && !riding && police_->distance < kArrestedWithin)
            find<Text>("menutextia1").setText("Busted!");

        chased_ = riding && police_->onkokohdetta;
        line_->object().parent().setActive(chased_);
        if (chased_)
            line_->setText(joined("Police!  ", roundToInt(police_->distance), " m"));
    }

private:
    Ref<policecar> police_;
    Ref<Text> line_;
    bool chased_ = false;
};

} // namespace

Object addPolice(Scene& scene) {
    World& world = scene.world();
    world.navigation().setGround(
        {.name = "town streets",
         .settings = {.cellSize = 1.5f, .cellHeight = 0.1f, .agentRadius = 1.5f, .area = town::kLimits},
         .corners = [&world] { return drivableGround(world.physics()); }});

    int number = 0;
    for (Vec3 point : kPatrolPoints)
        scene.create(joined("policeplace", ++number), point);
    const Object police = scene.create("policecar").setPose(kStart);
    police.add<ChaseDisplay>(addPoliceCar(police),
                             addStatusLine(scene, "chase status", 208, Icon::Police, theme::bad));
    return police;
}

} // namespace kickstand::free_ride
