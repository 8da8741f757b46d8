// The steps that build the town, and what they share.
#pragma once

#include "content/worlds/kit/props/plants.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/terrain.h"
#include "content/worlds/town/town_plan.h"

namespace kickstand::town {

inline constexpr float kLakeLevel = -0.9f;

struct Site {
    Scenery& scenery;
    const StreetPlan& plan;
    const Terrain& terrain;
    Random& random = scenery.random();
    std::vector<Prop> birches = variantsOf({birch}, 5);
    std::vector<Prop> lindens = variantsOf({linden});
    std::vector<Prop> bushes{bush(0), bush(1), bush(2, palette::birchLeaf), bush(3, palette::moss),
                             bush(4, palette::grass)};
    std::vector<Prop> cars;

    /// Stands one of `choices` on the ground, turned and sized at random.
    void plant(const std::vector<Prop>& choices, Vec2 place);
};

/// The lake, the level town and the hills around it.
Terrain shapeLand(const StreetPlan& plan);

/// The square, the church, the car park, the petrol station, the marina, the jumps and the water tower.
void addLandmarks(Site& site);

/// Lamps, signs, bus stops, rails and the trees along the roads.
void furnishStreets(Site& site);

/// Shops in the centre, flats in the east and timber houses everywhere else, wherever there is room.
void buildAlongStreets(Site& site);

/// The woods, the shore and the fence that ends the world.
void addNature(Site& site);

} // namespace kickstand::town
