/*
 * Compares the first and last tagged tiles with those of the frame before, and does its work only
 * when either has changed. The closures, the respawn place and the whole route are then set from
 * the tiles. Mist works apart from this, on its own camera.
 */
#include "content/wiring/world/road_keeper.h"

#include "content/wiring/ride/autopilot.h"
#include "modes/road/road_generator.h"
#include "platform/render/camera.h"

namespace kickstand {

namespace {

constexpr int kPointClearOfClosure = 3;

} // namespace

void RoadKeeper::start() {
    const auto rehearse = [&](const auto& recipes) {
        for (const Template& recipe : recipes)
            instantiate(recipe).destroy();
    };
    const RoadSettings& road = *generator;
    rehearse(std::array{road.roadPref_Up, road.roadPref_Down});
    rehearse(road.roadPref_Curves);
    for (const auto* recipes : {&road.hillsCount, &road.obstaclesCount, &road.propsCount, &road.trafficCount})
        rehearse(*recipes);
}

void RoadKeeper::lateUpdate() {
    const std::vector<Object> tiles = findTagged(RoadStretch::kTag);
    // Relies on the tiles being listed from oldest to newest.
    if (tiles.empty() || (tiles.front() == oldest_ && tiles.back() == newest_))
        return;
    oldest_ = tiles.front();
    newest_ = tiles.back();

    closureBehind.setPose(oldest_.pose());
    // `middle` needs at least four points, as index 3 is the one used.
    if (const Object place = tryFind("spawnplace"))
        place.setPosition(oldest_.transformPoint(oldest_.get<RoadStretch>().middle[kPointClearOfClosure]) +
                          kUp);
    if (generator->ready && !generator->lastTile)
        closureAhead.setPose(newest_.child(kTileEnd).pose()).rotate(kUp * 180.0f).setActive(true);

    std::vector<RoutePoint> points;
    for (Object tile : tiles)
        for (Vec3 point : tile.get<RoadStretch>().middle)
            points.push_back({tile.transformPoint(point), speedLimit});
    route->replace(std::move(points));
}

void Mist::lateUpdate() {
    Camera& camera = object().get<Camera>();
    // This can only lower the value, so a larger one set elsewhere is cut down again at the next
    // late update.
    camera.farClip = std::min(camera.farClip, sight_);
}

} // namespace kickstand
