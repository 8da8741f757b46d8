/*
 * Turns coordinates on a flat map into named streets and gathers them in one StreetPlan. Small
 * helpers make lines that are straight, curved or rounded at the corners; layOutStreets pairs each
 * line with a road style, and streetPlan fetches the finished plan through Assets under the key
 * "town". tour then follows a plan by street names, so a street renamed in the layout must be
 * renamed there as well.
 */
#include "content/worlds/town/town_plan.h"

#include "platform/core/assets.h"

namespace kickstand::town {
namespace {

// The pavement on the left matters beyond the paving: signJunctions and furnishStreets test it to
// choose between town and country dressing.
constexpr RoadStyle kBoulevard{
    .width = 12, .left = Roadside::Pavement, .right = Roadside::Pavement, .edgeLines = true};
constexpr RoadStyle kStreet{.width = 9, .left = Roadside::Pavement, .right = Roadside::Pavement};
constexpr RoadStyle kLane{
    .width = 7, .left = Roadside::Pavement, .right = Roadside::Pavement, .divider = Divider::None};
constexpr RoadStyle kCountryRoad{.width = 9, .edgeLines = true};
constexpr RoadStyle kForestRoad{.width = 9, .divider = Divider::DoubleYellow, .edgeLines = true};

Path level(const Outline& places) {
    Path points;
    for (Vec2 place : places)
        points.push_back(atHeight(place));
    return points;
}

CentreLine straight(Vec2 from, Vec2 to) {
    return CentreLine(level({from, to}));
}

CentreLine winding(const Outline& places) {
    return CentreLine::through(level(places));
}

// Keeps the runs between corners straight and rounds each corner to `radius` metres, where
// winding() draws one curve through its places.
CentreLine bending(const Outline& corners, float radius) {
    return CentreLine::withBends(level(corners), radius);
}

// Streets join where their lines share a point, so an end can't be moved alone: West Road, North
// Avenue and Ridge Road meet at {-440, 400}. An end that falls part-way along another street has
// to be worked out. North Avenue goes from z = 380 at x = 280 to z = 400 at x = 440, so at x = 340
// it is at 380 + 20 * 60 / 160 = 387.5, where Park Street stops.
std::vector<Street> layOutStreets() {
    const CentreLine ridge = CentreLine::through({{-440, 0, 400},
                                                  {-432, 0, 440},
                                                  {-418, 0.5f, 475},
                                                  {-350, 6, 545},
                                                  {-265, 11, 560},
                                                  {-190, 8, 520},
                                                  {-110, 4, 548},
                                                  {-25, 0.3f, 560},
                                                  {15, 0, 560},
                                                  {50, 0, 560}});
    // Starts at the very point where `ridge` and High Street end. Both hill roads are at height 0
    // for their first and last points, so they meet the level streets without a step.
    const CentreLine forest = CentreLine::through({{50, 0, 560},
                                                   {85, 0, 560},
                                                   {125, 0.4f, 568},
                                                   {200, 7, 620},
                                                   {280, 12, 600},
                                                   {315, 9, 535},
                                                   {385, 3, 510},
                                                   {425, 0.2f, 470},
                                                   {434, 0, 436},
                                                   {440, 0, 400}});
    return {
        {"Shore Road", straight({-480, 0}, {480, 0}), kBoulevard},
        {"Market Street", straight({-540, 110}, {540, 110}), kStreet},
        {"Church Street", straight({-155, 190}, {180, 190}), kStreet},
        {"School Street", bending({{-155, 290}, {240, 290}, {290, 260}, {340, 260}}, 60), kStreet},
        {"North Avenue",
         bending({{-440, 400}, {-370, 400}, {-300, 425}, {-220, 400}, {220, 400}, {280, 380}, {440, 400}},
                 120),
         kStreet},
        {"Mill Street", bending({{-335, 0}, {-335, 200}, {-320, 275}}, 120), kLane},
        {"Tower Street", straight({-155, 0}, {-155, 400}), kStreet},
        {"Harbour Street", straight({-40, 0}, {-40, 290}), kStreet},
        {"High Street", straight({50, 0}, {50, 560}), kStreet},
        {"Station Street", straight({180, 0}, {180, 400}), kStreet},
        {"Park Street", straight({340, 0}, {340, 387.5f}), kStreet},
        {"West Road", bending({{-480, 0}, {-540, 0}, {-540, 290}, {-455, 350}, {-440, 400}}, 48),
         kCountryRoad},
        {"East Road", bending({{480, 0}, {540, 0}, {540, 290}, {455, 350}, {440, 400}}, 48), kCountryRoad},
        {"Birch Lane",
         winding({{-440, 110},
                  {-442, 150},
                  {-440, 200},
                  {-395, 262},
                  {-320, 275},
                  {-260, 255},
                  {-215, 200},
                  {-185, 190},
                  {-155, 190}}),
         kLane},
        {"Rowan Lane",
         winding({{-395, 262}, {-404, 292}, {-380, 335}, {-310, 345}, {-240, 325}, {-190, 292}, {-155, 290}}),
         kLane},
        {"Cape Road",
         winding({{110, 0},
                  {110, -35},
                  {122, -100},
                  {175, -155},
                  {250, -170},
                  {335, -152},
                  {385, -100},
                  {398, -35},
                  {398, 0}}),
         kCountryRoad},
        {"Ridge Road", ridge.banked(5, 60), kForestRoad},
        {"Forest Road", forest.banked(5, 60), kForestRoad},
    };
}

} // namespace

std::shared_ptr<const StreetPlan> streetPlan(Assets& assets) {
    return assets.get("town", [] { return StreetPlan(layOutStreets()); });
}

// Neighbours in this list must meet, the last and the first included. The round goes east to {340,
// 0}, north to {340, 260}, west to {50, 290}, south to {50, 190}, then west by the church and
// Birch Lane to {-440, 110}, and home by {-540, 110}.
CentreLine tour(const StreetPlan& plan, float across) {
    return plan.circuit({"Shore Road", "Park Street", "School Street", "High Street", "Church Street",
                         "Birch Lane", "Market Street", "West Road"},
                        across);
}

} // namespace kickstand::town
