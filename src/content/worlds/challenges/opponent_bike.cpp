/*
 * Builds the opponent's bike and rider and gives back the RivalRide that moves them. The bike is
 * built first, then the rider is seated, the holders renamed and the tables of looks filled, and
 * after that enemyspawn dresses the bike. The caller still has to give the ride its line and its
 * flag.
 */
#include "content/worlds/challenges/challenge_scene.h"

#include "content/models/bike/bike_model.h"
#include "content/models/bike/catalogue.h"
#include "content/models/rider/bike_rider.h"
#include "content/models/rider/figure.h"
#include "content/models/rider/outfits.h"
#include "content/worlds/challenges/challenge_plan.h"
#include "modes/opponent.h"
#include "platform/core/scene.h"
#include "platform/world.h"
#include "shared/scenes.h"

namespace kickstand {
namespace {

/// The opponent's holders go by names of their own, so that nothing looks for the player's in them.
constexpr std::pair<std::string_view, std::string_view> kHolders[] = {
    {"WheelBack1", "WheelBack1a"},       {"WheelFront1", "WheelFront1a"},
    {"chassisparent", "chassisparenta"}, {"putkenpaikka1", "putkenpaikka1a"},
    {"nitronpaikka", "nitronpaikkaa"},   {"turbonpaikka", "turbonpaikkaa"}};

void nameHolders(Object root) {
    for (const auto& [name, own] : kHolders)
        root.descendant(name).setName(own);
    // Of the swingarms, the one on show carries the axle that counts.
    for (Object axle = root.tryDescendant("takarenkaanpaikka"); axle;
         axle = root.tryDescendant("takarenkaanpaikka"))
        axle.setName(axle.activeInHierarchy() ? "takarenkaanpaikka2" : "takarenkaanpaikka9");
}

void fillTables(enemyspawn& spawn) {
    // Fills the entries for all challenges, not just the current one, with number 1 at index 0.
    for (int number = RideSelector::FirstChallenge; number <= RideSelector::LastChallenge; ++number) {
        const OpponentLooks looks = opponentLooks(number);
        const auto at = std::size_t(number - 1);
        spawn.enemybiketype[at] = looks.model;
        spawn.color[at] = looks.color;
        spawn.rims[at] = looks.rims;
        spawn.motor[at] = looks.exhaust;
        spawn.chasis[at] = looks.chassis;
        spawn.nitro[at] = looks.nitro;
        spawn.turbo[at] = looks.turbo;
    }
}

} // namespace

RivalRide& addOpponent(Scene& scene, int number) {
    const Object root = scene.create("vastusmopo");
    // The same opponentLooks supplies the model here and in the tables, so the mesh and the
    // enemyspawn entry agree.
    const BikeModel& model = bikeModel(scene.world().assets(), opponentLooks(number).model);
    const BikeRig rig = buildBike(root, model);
    const Object figure = rig.mainBody2.addChild("model").setPosition(root.transformPoint(rig.seat));
    // The three cycles have lengths 5, 7 and 3, which share no factor, so an outfit comes back
    // after 105 challenges. Number 7 wears clothes 3, helmet 1 and visor 1.
    const Outfit outfit{.clothes = 1 + number % 5, .helmet = 1 + number % 7, .visor = number % 3};
    seatFigure(figure, addFigure(figure, outfit), saddleOf(rig));
    nameHolders(root);

    enemyspawn& spawn = root.add<enemyspawn>();
    fillTables(spawn);
    // Must come after fillTables, so that the looks are in place when the bike is dressed.
    spawn.spawnenemy();
    spawn.run(spawn.tuunaagarages2());

    RivalRide& ride = root.add<RivalRide>();
    ride.frontWheel = rig.wheelFront;
    ride.backWheel = rig.wheelBack;
    ride.wheelRadius = rig.wheelRadius;
    ride.wheelbase = rig.wheelbase;
    return ride;
}

} // namespace kickstand
