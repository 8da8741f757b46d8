/*
 * Bakes loose triangles into a navigation mesh with Recast and answers queries on it with Detour.
 * Baking turns the triangles into cells, keeps those with room to drive, cuts them into regions,
 * outlines and convex polygons, and packs these into a single Detour tile. Each stage feeds the
 * next, and a failed one throws through `require`. Queries first snap their points to the mesh
 * with `locate`, so callers may pass points that lie beside it.
 */
#include "platform/navigation/nav_mesh.h"

#include "platform/core/fault.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <numeric>

namespace kickstand {

namespace {

// This counts area, so 64 cells is a patch of 8 by 8.
constexpr int kSmallestIsland = 64; // cells; smaller patches, such as car roofs, are dropped
// A length in cells, so it covers more ground when cells are coarser: 12 metres at a cell size of
// 0.25.
constexpr int kSquare = 48;         // cells
constexpr int kMergedRegion = 400;  // cells
constexpr float kEdgeError = 1.1f;  // cells by which a simplified edge may stray
constexpr int kLongestEdge = 40;    // cells
constexpr int kSearchNodes = 8192;
constexpr int kLongestPath = 512; // polygons
// Each is how far the box extends to either side of the point. Small boxes are quick to search,
// and the large ones serve only points far off the mesh.
constexpr Vec3 kReaches[] = {
    {1.5f, 2, 1.5f}, {8, 8, 8}, {60, 30, 60}}; // searched in turn for the nearest polygon

// Pairs a Recast object with its own free function, so that a throw halfway through baking still
// releases it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded) {
    if (!succeeded)
        throw Fault("the navigation mesh could not be baked: it needs open ground, and coarser cells if that "
                    "is large");
}

/// The triangles as columns of solid cells, with those that can be driven on marked.
Owned<rcCompactHeightfield> findOpenGround(rcContext& context, std::span<const Vec3> corners,
                                           const NavMeshSettings& settings) {
    require(!corners.empty());
    const int cornerCount = int(corners.size());
    const int triangleCount = cornerCount / 3;
    Vec3 low, high;
    rcCalcBounds(&corners[0].x, cornerCount, &low.x, &high.x);
    // An area without width means the bounds of all the triangles. Otherwise its y stands for z,
    // while the height still comes from the triangles.
    if (const Rect area = settings.area; area.width > 0) {
        low = {area.x, low.y, area.y};
        high = {area.x + area.width, high.y, area.y + area.height};
    }
    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, settings.cellSize, &width, &depth);
    // Headroom rounds up and the step rounds down, so neither promises more than the settings
    // allow: 1.5 / 0.2 becomes 8 cells, and 0.5 / 0.2 becomes 2.
    const int headroom = int(std::ceil(settings.agentHeight / settings.cellHeight));
    const int step = int(settings.maxStep / settings.cellHeight);

    // Recast expects indexed triangles; these share no corners, so the indices simply count up.
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Starts as all zero, which is Recast's mark for blocked ground; the call below only marks the
    // triangles that are flat enough.
    std::vector<unsigned char> areas(triangleCount);
    rcMarkWalkableTriangles(&context, settings.maxSlope, &corners[0].x, cornerCount, indices.data(),
                            triangleCount, areas.data());

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, settings.cellSize,
                                settings.cellHeight));
    require(rcRasterizeTriangles(&context, &corners[0].x, areas.data(), triangleCount, *solid, step));
    // Low obstacles such as kerbs become drivable first, and the headroom filter comes after, so
    // that it can still rule out those with something close above.
    rcFilterLowHangingWalkableObstacles(&context, step, *solid);
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, headroom, step, *solid, *open));
    // Pulls the edges in by the agent's radius, so that its centre may go right up to them without
    // its body leaving the ground.
    require(rcErodeWalkableArea(&context, int(std::ceil(settings.agentRadius / settings.cellSize)), *open));
    return open;
}

/// Gives the ground two kinds, like a chessboard. No region crosses from one kind to the other, and the time
/// that it takes to cut up a region grows with the cube of its outline.
void chequer(rcCompactHeightfield& open) {
    for (int z = 0; z < open.height; ++z) {
        for (int x = 0; x < open.width; ++x) {
            const rcCompactCell& cell = open.cells[z * open.width + x];
            // A column can hold several floors, one above the other, and each has its own entry.
            // Blocked ones stay blocked; the rest become 1 or 2: x = 50, z = 10 gives 1 + (1 + 0)
            // % 2 = 2.
            for (unsigned char& area : std::span(open.areas + cell.index, cell.count))
                if (area != RC_NULL_AREA)
                    area = 1 + (x / kSquare + z / kSquare) % 2;
        }
    }
}

/// Cuts the open ground into convex polygons and hands them to `mesh`.
void bake(dtNavMesh& mesh, std::span<const Vec3> corners, const NavMeshSettings& settings) {
    rcContext context(false);
    const Owned<rcCompactHeightfield> open = findOpenGround(context, corners, settings);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Has to come before the regions are built, since they are split by these kinds. The default
    // filter charges the same for both, so routes do not favour either.
    chequer(*open);
    require(rcBuildRegionsMonotone(&context, *open, 0, kSmallestIsland, kMergedRegion));
    require(rcBuildContours(&context, *open, kEdgeError, kLongestEdge, *contours));
    require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    std::fill_n(polygons->flags, polygons->npolys, 1); // the default filter passes any polygon with a flag

    dtNavMeshCreateParams tile{};
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyAreas = polygons->areas;
    tile.polyFlags = polygons->flags;
    tile.polyCount = polygons->npolys;
    tile.nvp = polygons->nvp;
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);
    tile.bmin[1] -= settings.cellHeight; // a surface is rounded up to the top of its cell
    tile.cs = settings.cellSize;
    tile.ch = settings.cellHeight;
    tile.walkableClimb = settings.maxStep;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&tile, &data, &size));
    // With this flag the mesh owns `data` and frees it when it is destroyed.
    require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

} // namespace

// The query keeps a pointer to the mesh beside it, so both live in one heap object whose address
// stays put. The query is declared later and so is destroyed first.
struct NavMesh::Detour {
    struct Place {
        dtPolyRef polygon = 0; ///< 0 is off the mesh.
        Vec3 point;
    };

    Place locate(Vec3 point) const {
        Place place{.point = point};
        // Stops searching at the first box that finds a polygon. If none does, the place keeps the
        // point it was given and polygon 0, so `nearestPoint` then returns its input.
        for (const Vec3& reach : kReaches)
            if (!place.polygon)
                query.findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x);
        return place;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(std::span<const Vec3> corners, const NavMeshSettings& settings)
    : detour_(std::make_unique<Detour>()) {
    bake(detour_->mesh, corners, settings);
    // The query reads the mesh as it is set up, so baking comes first.
    require(dtStatusSucceed(detour_->query.init(&detour_->mesh, kSearchNodes)));
}

// Defined here because destroying the pointer needs the complete Detour type.
NavMesh::~NavMesh() = default;

Vec3 NavMesh::nearestPoint(Vec3 point) const {
    return detour_->locate(point).point;
}

std::vector<Vec3> NavMesh::findPath(Vec3 from, Vec3 to) const {
    const Detour::Place start = detour_->locate(from);
    const Detour::Place end = detour_->locate(to);
    if (!start.polygon || !end.polygon)
        return {};

    std::array<dtPolyRef, kLongestPath> corridor;
    int polygonCount = 0;
    // Finds the polygons to pass through. If the end cannot be reached, or the search runs out of
    // nodes, the corridor stops at the polygon nearest to it that was found, so the path leads as
    // close as it can.
    detour_->query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &detour_->filter,
                            corridor.data(), &polygonCount, kLongestPath);

    // Room for both ends and a corner at each crossing between polygons: three polygons have two
    // crossings, which makes at most 4 points in 5 places.
    std::vector<Vec3> path(polygonCount + 2);
    int cornerCount = 0;
    detour_->query.findStraightPath(&start.point.x, &end.point.x, corridor.data(), polygonCount, &path[0].x,
                                    nullptr, nullptr, &cornerCount, int(path.size()));
    path.resize(cornerCount);
    // The first corner is the start itself, so it is dropped and only points still ahead remain.
    // When start and end coincide nothing is left, which NavAgent takes as having arrived.
    if (cornerCount > 0)
        path.erase(path.begin());
    return path;
}

} // namespace kickstand
