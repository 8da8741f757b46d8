/*
 * Works out where people walk in the town and hands the routes over to addPedestrians. Each beat
 * is a pair of points. Those along the streets come from the same plan that the town is built
 * from, and those on the square from fixed shares of its size.
 */
#include "content/worlds/town/town_people.h"

#include "content/models/people/pedestrians.h"
#include "content/worlds/town/town_plan.h"
#include "platform/world.h"

namespace kickstand::town {
namespace {

constexpr float kSpacing = 110; // between two beats on one pavement
constexpr float kBeatLength = 16;
constexpr float kFromKerb = 1.2f; // the lamps and the signs stand further back

/// Beats on the pavement to the right of `line`.
void walkBeside(std::vector<Beat>& beats, const CentreLine& line, const RoadStyle& style) {
    const auto onPavement = [&](float along) {
        return line.at(along).beside(style.width / 2 + kFromKerb, kPavementLevel);
    };
    // Both ends of a beat have to fit, so a line of 24 m or less gets none. One of 250 m gets
    // three: 8 to 24, 118 to 134 and 228 to 244.
    for (float along = kBeatLength / 2; along + kBeatLength < line.length(); along += kSpacing)
        beats.push_back({onPavement(along), onPavement(along + kBeatLength)});
}

void strollRound(std::vector<Beat>& beats, Rect square) {
    // Shares of the square's width and depth, so the walks move along if kSquare changes.
    constexpr Vec2 kWalks[][2] = {{{0.15f, 0.11f}, {0.4f, 0.11f}},
                                  {{0.85f, 0.13f}, {0.6f, 0.13f}},
                                  {{0.05f, 0.3f}, {0.05f, 0.6f}},
                                  {{0.95f, 0.6f}, {0.95f, 0.3f}}};
    const auto onSquare = [&](Vec2 share) {
        return atHeight(Vec2(square.x, square.y) + share * Vec2(square.width, square.height), kRoadLevel);
    };
    for (const auto& [from, to] : kWalks)
        beats.push_back({onSquare(from), onSquare(to)});
}

} // namespace

void addPeople(Object town) {
    const auto plan = streetPlan(town.world().assets());
    std::vector<Beat> beats;
    for (const Stretch& stretch : plan->stretches()) {
        const RoadStyle& style = plan->streets()[stretch.street].style;
        if (style.right == Roadside::Pavement)
            walkBeside(beats, stretch.line, style);
        if (style.left == Roadside::Pavement)
            walkBeside(beats, stretch.line.reversed(), style);
    }
    strollRound(beats, kSquare);
    addPedestrians(town, std::move(beats));
}

} // namespace kickstand::town
