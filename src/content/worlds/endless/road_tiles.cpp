/*
 * Makes the stretches of the endless valley, with road, ground, fences, plants and water, and the
 * markers that tell where a tile ends and where its lanes run. A TileShape gives turn, rise, roll
 * and tarn; centreLineOf turns it into a line, and Valley places things by their share of that
 * line and their distance across it. addValley builds one stretch at once, while setRoadTiles
 * wraps it in templates for the generator. The ground has the same profile at both ends of every
 * tile, so that neighbours meet.
 */
#include "content/worlds/endless/road_tiles.h"

#include "content/wiring/world/road_keeper.h"
#include "content/worlds/endless/season.h"
#include "content/worlds/kit/barriers.h"
#include "content/worlds/kit/props/plants.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "modes/road/road_generator.h"
#include "modes/road/road_vehicles.h"
#include "platform/kit/texture_kit.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

constexpr TileShape kStraight{"road_straight"};
// Positive turns go right. A tarn of 1 lies on the right, -1 on the left, and 0 means none.
// setRoadTiles keeps this order in `roadPref_Curves`: right and left in turn, from gentle to
// sharp.
constexpr TileShape kCurves[] = {{.name = "road_right_light", .turn = 10, .tarn = -1},
                                 {.name = "road_left_light", .turn = -10, .tarn = 1},
                                 {.name = "road_right_easy", .turn = 19},
                                 {.name = "road_left_easy", .turn = -19, .tarn = -1},
                                 {.name = "road_right_medium", .turn = 28, .tarn = 1},
                                 {.name = "road_left_medium", .turn = -28},
                                 {.name = "road_right_hard", .turn = 37},
                                 {.name = "road_left_hard", .turn = -37},
                                 {.name = "road_right_extreme", .turn = 46},
                                 {.name = "road_left_extreme", .turn = -46}};
constexpr TileShape kClimb{.name = "road_up", .rise = 6};
constexpr TileShape kDescent{.name = "road_down", .rise = -6};

// Two of these follow each other, since the generator goes by the roll at which the last tile began.
constexpr TileShape kLeanRight{.name = "road_lean_right", .roll = -4};
constexpr TileShape kLeanLeft{.name = "road_lean_left", .roll = 4};

constexpr int kRoadRows = 40;
constexpr int kGroundRows = 20;
constexpr int kWaypoints = 10;
constexpr int kAnchorWaypoint = 7;
constexpr float kWaypointHeight = 0.3f;

// Metres from the middle of the road.
constexpr float kGroundColumns[] = {4.5f, 6.1f, 6.6f, 10, 14, 18, 23, 29, 36, 44, 53, 64, 78};
constexpr float kVergeEdge = 6.1f;
constexpr float kFence = 17;
constexpr float kRim = 78;

constexpr float kRimHeight = 15;
constexpr float kTarnDepth = 2.5f;
constexpr float kTarnLevel = -0.8f;
constexpr float kSharpBend = 25; ///< Degrees in a tile, from which it has warning boards.
constexpr float kGrainSize = 5;

CentreLine centreLineOf(const TileShape& shape) {
    std::vector<Station> stations;
    for (int row = 0; row <= kRoadRows; ++row) {
        const float share = float(row) / kRoadRows, along = share * kTileLength;
        const float heading = radians(shape.turn) * share;
        // The tile's length is the length of the arc, so a turn of 46 degrees, or 0.803 rad, has a
        // radius of 1.25 tile lengths. In a left turn both radius and heading are negative, which
        // keeps z positive and sends x to the left. A straight tile has no circle, and its turn of
        // 0 must not reach the division.
        const float radius = shape.turn == 0 ? 0 : kTileLength / radians(shape.turn);
        Vec3 position =
            shape.turn == 0 ? kForward * along : Vec3(1 - std::cos(heading), 0, std::sin(heading)) * radius;
        // Half a cosine wave: a climb of 6 m is at 3 m halfway and level at both ends, so it joins
        // flat tiles without a kink. The slope below is its derivative.
        position.y = shape.rise * (1 - std::cos(kPi * share)) / 2;
        const float slope = shape.rise * kPi / 2 * std::sin(kPi * share) / kTileLength;
        // A negative pitch points upwards. The roll grows evenly and is complete only at the far
        // end.
        const Quat way = euler(-degrees(std::atan(slope)), degrees(heading), shape.roll * share);
        stations.push_back({position, way * kForward, way * kRight});
    }
    return CentreLine::joining(std::move(stations));
}

/// A place in a valley is `share` (0..1) of the way along it, and `across` metres right of the road's middle.
class Valley {
public:
    Valley(const Season& season, const TileShape& shape)
        : season_(season), shape_(shape), line_(centreLineOf(shape)) {
        // The sum of the name's letters is the seed, so a shape gets the same noise and the same
        // run of random numbers whenever it is built. Renaming a shape changes its ground and its
        // plants.
        for (char letter : shape.name)
            seed_ += letter;
    }

    Shape road() const {
        constexpr float kEdge = kFellRoadWidth / 2;
        const Color asphalt = palette::asphalt.shaded(0.92f);
        return surface(kRoadRows, {-kEdge, -kFellLaneOffset, 0, kFellLaneOffset, kEdge},
                       [&](float share, float across) {
                           // `across` is one of the column values passed on unchanged, so the
                           // exact comparison holds. The lane middles come out lighter than the
                           // centre and the edges.
                           const float wear = std::abs(across) == kFellLaneOffset ? 1.06f : 0.94f;
                           return Vertex{.position = stationAt(share).beside(across, kRoadLevel),
                                         .color = asphalt.shaded(wear)};
                       })
            .smooth();
    }

    Shape ground() const {
        std::vector<float> columns;
        // Each pair goes to both ends of the list, so the columns rise from -78 to 78. The
        // triangles in `surface` face the same way only if the columns are in rising order.
        for (float across : kGroundColumns) {
            columns.insert(columns.begin(), -across);
            columns.push_back(across);
        }
        return surface(kGroundRows, columns,
                       [&](float share, float across) {
                           return Vertex{.position = pointAt(share, across), .color = colorAt(share, across)};
                       })
            .flatten();
    }

    void furnish(Scenery& scenery) const {
        addStripe(scenery, line_, {.color = palette::roadYellow, .dash = 4, .gap = 7});
        for (float side : {-1.0f, 1.0f}) {
            addStripe(scenery, line_.shifted(side * (kFellRoadWidth / 2 - 0.4f)));
            addRailFence(scenery, line_.shifted(side * kFence), palette::timber.shaded(0.8f));
            addBoundary(scenery, line_.shifted(side * (kFence + 0.5f)));
        }
        addMarkerPosts(scenery);
        if (shape_.tarn != 0)
            addTarn(scenery);
        plant(scenery);
    }

private:
    Station stationAt(float share) const { return line_.at(share * line_.length()); }

    /// 0..1, and the same at both ends of every tile, so that any two join up.
    float noiseAt(float share, float across, float bump) const {
        const Vec2 place = Vec2(across + kRim, share * kTileLength) / bump;
        // This is 0 at both ends and 1 from 14 to 86 percent of the way. At the ends only the
        // first noise counts, which goes by `across` alone and knows neither the seed nor the
        // share.
        const float inside = smoothStep(0, 0.14f, share) * smoothStep(1, 0.86f, share);
        return lerp(valueNoise({place.x, 0}), fractalNoise(place, 2, seed_), inside);
    }

    float heightAt(float share, float across) const {
        const float side = kRimHeight * smoothStep(kFence, kRim, std::abs(across));
        const float height = side * (0.5f + noiseAt(share, across, 24));
        // The tarn is a bowl centred 36 m to its side, 18 m in radius across and 0.46 of the tile
        // along, so it never touches the tile's ends. In its middle `inTarn` is 0 and the ground
        // lies at -2.5 m. Without a tarn the first term is -2, which is outside the bowl
        // everywhere.
        const float inTarn = length(Vec2((across * float(shape_.tarn) - 36) / 18, (share - 0.5f) / 0.46f));
        return lerp(height, -kTarnDepth, smoothStep(1, 0.6f, inTarn));
    }

    Vec3 pointAt(float share, float across) const {
        return stationAt(share).beside(across, heightAt(share, across));
    }

    Color colorAt(float share, float across) const {
        if (std::abs(across) <= kVergeEdge)
            return season_.verge;
        const Color plain = lerp(season_.lowGround, season_.highGround, heightAt(share, across) / kRimHeight);
        return lerp(plain, season_.patches, smoothStep(0.45f, 0.7f, noiseAt(share, across, 9)));
    }

    template <class VertexAt>
    Shape surface(int rows, const std::vector<float>& columns, VertexAt vertexAt) const {
        const auto width = std::uint32_t(columns.size());
        Shape shape;
        for (int row = 0; row <= rows; ++row)
            for (float across : columns) {
                const float share = float(row) / float(rows);
                shape.vertices.push_back(vertexAt(share, across));
                shape.vertices.back().uv = Vec2(across, share * kTileLength) / kGrainSize;
            }
        // `near` covers every row but the last. The last vertex of a row is skipped, since it
        // would be joined to the beginning of the next row. The road, with 41 rows of 5 vertices,
        // gets 160 quads.
        for (std::uint32_t near = 0; near + width < shape.vertices.size(); ++near)
            if (const std::uint32_t far = near + width; (near + 1) % width != 0)
                shape.indices.insert(shape.indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        return shape;
    }

    /// Snow poles that a bike brushes past, and chevrons round the outside of a sharp bend.
    void addMarkerPosts(Scenery& scenery) const {
        Prop pole{.body = post({}, kUp * 1.3f, 0.08f, 0.07f, palette::signalOrange)};
        pole.body.add(post(kUp * 1.3f, kUp * 1.6f, 0.08f, 0.08f, palette::trim));
        for (const Station& station : line_.every(14))
            for (float side : {-1.0f, 1.0f})
                scenery.place(pole, station.beside(side * kVergeEdge));
        // Turns of 28, 37 and 46 degrees pass this test. The boards stand opposite the turn's
        // sign: a right bend has them 8 m to the left.
        if (std::abs(shape_.turn) > kSharpBend)
            for (const Station& station : line_.every(28))
                scenery.place(bendSign(shape_.turn > 0), station.beside(std::copysign(8.0f, -shape_.turn)),
                              station.heading());
    }

    void addTarn(Scenery& scenery) const {
        // The sheet runs the whole length of the tile and shows only where the ground dips below
        // -0.8 m. A left tarn gives -17 and -56, which min and max put in rising order for
        // `surface`.
        const float near = kFence * float(shape_.tarn), far = 56 * float(shape_.tarn);
        scenery.addWater(
            surface(5, {std::min(near, far), std::max(near, far)}, [&](float share, float across) {
                return Vertex{.position = stationAt(share).beside(across, kTarnLevel),
                              .color = season_.water};
            }));
    }

    void plant(Scenery& scenery) const {
        Random random(seed_);
        const auto scatter = [&](const std::vector<Prop>& plants, int count, Vec2 band, Vec2 sizes) {
            for (int i = 0; i < count; ++i) {
                const float share = random.real(0, 1),
                            across = random.real(band.x, band.y) * (i % 2 ? 1.0f : -1.0f);
                // Seven in ten plants between the road and the tarn are dropped to keep the water
                // in view. The chance is drawn only if the first two tests pass, so reordering
                // them would shift all later draws and move the tile's plants.
                const bool hidesTarn =
                    across * float(shape_.tarn) > 0 && std::abs(across) < 30 && random.chance(0.7f);
                const Prop& plant = random.pick(plants);
                const float yaw = random.real(0, 360), size = random.real(sizes.x, sizes.y);
                // Ground below -0.4 m counts as the tarn's bed and stays bare. The plants are sunk
                // by 0.1 m so that their feet don't hang free on a slope.
                if (heightAt(share, across) > kTarnLevel / 2 && !hidesTarn)
                    scenery.tryPlace(plant, pointAt(share, across) - kUp * 0.1f, yaw, size);
            }
        };
        const std::vector<Prop> trees = season_.trees();
        // Bands from 19 m outwards lie beyond the fence at 17 m, and those that end at 16 m lie in
        // front of it.
        scatter(trees, 56, {19, 42}, {0.65f, 1.1f});
        scatter(trees, 44, {42, kRim}, {0.7f, 1.1f});
        scatter(season_.undergrowth(), 20, {19, 50}, {0.8f, 2.2f});
        scatter(season_.undergrowth(), 22, {9, 16}, {0.35f, 0.9f});
        if (!season_.snowy)
            scatter({flowers(0, season_.patches), flowers(1, palette::ochre), reeds()}, 70, {7.5f, 16},
                    {0.5f, 0.9f});

        // A tile may be laid facing any way, so its shadows fall straight down.
        if (shape_.rise == 0)
            scenery.paintShadows({89, 0, 0});
        scatter(trees, 10, {13, 16}, {0.6f, 0.95f});
    }

    const Season& season_;
    TileShape shape_;
    CentreLine line_;
    int seed_ = 0;
};

/// The demo car tells asphalt from earth by the material that is drawn where it drives.
void addSurface(Object tile, std::string_view material, std::string_view tag, const MeshPtr& mesh) {
    Assets& assets = tile.world().assets();
    const auto grain = assets.get("fell grain", [] {
        return Painter(128, 128, Color{0.95f, 0.95f, 0.95f})
            .noise(8, 0.03f, 2)
            .noise(64, 0.05f, 2, 4)
            .finishTiling();
    });
    const Object surface = tile.addChild(material).setTag(tag);
    // The collider takes the same mesh that is drawn, so the wheels meet the surface that is seen.
    surface.add<MeshCollider>(MeshColliderSettings{.mesh = mesh});
    surface
        .add<MeshRenderer>(
            mesh,
            assets.get(material, [&] { return Material{.name = std::string(material), .texture = grain}; }))
        .castsShadow = false;
}

void addMarkers(Object tile, const TileShape& shape) {
    const CentreLine line = centreLineOf(shape);
    // The end marker carries the full turn and roll but no pitch, as climbs and descents are level
    // again by then.
    tile.addChild(kTileEnd, line.at(line.length()).position).setLocalEulerAngles({0, shape.turn, shape.roll});
    for (int i = 0; i < kWaypoints; ++i) {
        // The waypoints begin at 0.7 of the length, run to 0.9 and go on from 0 to 0.6, so the
        // order of the children matters. The far end is left out, as it is the beginning of the
        // next tile.
        const Station station =
            line.at(line.length() * float((i + kAnchorWaypoint) % kWaypoints) / kWaypoints);
        tile.addChild(kRightLane, station.beside(kFellLaneOffset, kWaypointHeight));
        tile.addChild(kLeftLane, station.beside(-kFellLaneOffset, kWaypointHeight));
    }
    Path middle;
    for (const Station& station : line.every(kTileLength / kWaypoints))
        middle.push_back(station.position);
    tile.setTag(RoadStretch::kTag).add<RoadStretch>(std::move(middle));
}

Template tileOf(const Season& season, const TileShape& shape) {
    // The builder runs later than this call, so it has its own copy of `shape`. It only refers to
    // `season`, which has to outlive the template.
    return {
        std::string(shape.name), [&season, shape](Object tile) {
            roadDestruction& removal = tile.add<roadDestruction>();
            // Only the straight tile is marked, and only it carries the bunting, which is inactive
            // at first.
            removal.isoikee = shape.name == kStraight.name;
            if (removal.isoikee)
                addScenery(tile.addChild("bunting", kForward * 20.0f), "fell bunting", [](Scenery& scenery) {
                    scenery.place(bunting(kFellRoadWidth + 5), Vec3());
                }).setActive(false);
            addValley(tile, season, shape);
        }};
}

} // namespace

void addValley(Object tile, const Season& season, const TileShape& shape) {
    Assets& assets = tile.world().assets();
    const std::string name = joined(season.name, " ", shape.name);
    const Valley valley(season, shape);
    // Season and shape both go into the asset names, which keeps the autumn and winter meshes of
    // one shape apart.
    addSurface(tile, vehiclePlayerScript::kAsphalt, surface::street,
               assets.get(name + " road", [&] { return valley.road(); }));
    addSurface(tile, "fell ground", surface::grass,
               assets.get(name + " ground", [&] { return valley.ground(); }));
    addScenery(tile, name, [&](Scenery& scenery) { valley.furnish(scenery); });
    addMarkers(tile, shape);
}

void setRoadTiles(RoadSettings& road, const Season& season) {
    road.roadPref_Straight = tileOf(season, kStraight);
    // `roadPref_Curves` needs room for every entry of kCurves, since the index is carried over as
    // it is.
    for (std::size_t i = 0; i < std::size(kCurves); ++i)
        road.roadPref_Curves[i] = tileOf(season, kCurves[i]);
    road.roadPref_Up = tileOf(season, kClimb);
    road.roadPref_Down = tileOf(season, kDescent);
    road.roadPref_LeanR = tileOf(season, kLeanRight);
    road.roadPref_LeanL = tileOf(season, kLeanLeft);
}

} // namespace kickstand
