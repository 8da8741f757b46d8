/*
 * Turns side-view drawings into meshes and cuts regions back out of them. The builders set out
 * rings, profiles or paths in space and leave the surface to loft, lathe, extrude or tube; fender
 * only works out ribs and passes them to hull. A Stencil gathers planes, and its carve sends each
 * triangle to one of two new meshes, whole through TriangleCopier or in pieces through cutOff and
 * addFace. The caller gets the inside back, while the shape it passed in is replaced by the rest.
 */
#include "content/models/bike/shapes/sculpt.h"

#include "content/models/bike/shapes/layout.h"

#include <algorithm>
#include <numeric>

namespace kickstand {
namespace {

/// From the low side's middle to the high side's, as shares of the half width and of the height.
Outline halfSection(RibShape shape) {
    // Each outline starts at (0, 0) and ends at (0, 1), because hull mirrors only the points
    // between those two.
    switch (shape) {
    case RibShape::Round:
        return {{0, 0},        {0.5f, 0.04f},  {0.85f, 0.2f},   {1, 0.48f},
                {0.9f, 0.74f}, {0.68f, 0.89f}, {0.36f, 0.975f}, {0, 1}};
    case RibShape::Dome:
        return {{0, 0}, {0.9f, 0}, {1, 0.3f}, {0.93f, 0.62f}, {0.72f, 0.86f}, {0.38f, 0.975f}, {0, 1}};
    case RibShape::Blade: return {{0, 0}, {0.55f, 0}, {0.82f, 0.25f}, {1, 0.62f}, {0.55f, 0.94f}, {0, 1}};
    case RibShape::Shield:
        return {{0, 0},     {0.55f, 0.01f}, {0.8f, 0.14f}, {0.9f, 0.42f},
                {1, 0.68f}, {0.88f, 0.82f}, {0.5f, 0.95f}, {0, 1}};
    case RibShape::Case: return {{0, 0}, {0.8f, 0}, {1, 0.14f}, {1, 0.82f}, {0.8f, 0.98f}, {0, 1}};
    }
    return {};
}

Vec2 middleOf(const Outline& outline) {
    return std::accumulate(outline.begin(), outline.end(), Vec2(0)) / float(outline.size());
}

// Taking |x| makes one plane cut both sides of the bike alike. The result is a true distance only
// if the plane's normal has unit length; the callers here use just its sign and ratios.
float depthIn(Vec4 plane, const Vertex& vertex) {
    return dot(plane, Vec4(std::abs(vertex.position.x), vertex.position.y, vertex.position.z, 1));
}

Vertex between(const Vertex& a, const Vertex& b, float t) {
    return {lerp(a.position, b.position, t), normalized(lerp(a.normal, b.normal, t)), glm::mix(a.uv, b.uv, t),
            lerp(a.color.unpacked(), b.color.unpacked(), t)};
}

using Face = std::vector<Vertex>;

/// Leaves the inside of a plane in `face`, and returns the rest.
Face cutOff(Face& face, Vec4 plane) {
    Face inside, outside;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vertex &from = face[i], &to = face[(i + 1) % face.size()];
        const float fromDepth = depthIn(plane, from), toDepth = depthIn(plane, to);
        (fromDepth >= 0 ? inside : outside).push_back(from);
        // A corner exactly on the plane counts as inside. The signs differ here, so the divisor
        // cannot be zero: depths of 3 and -1 give 3 / 4, three quarters of the way along.
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            inside.push_back(between(from, to, fromDepth / (fromDepth - toDepth)));
            outside.push_back(inside.back());
        }
    }
    face = std::move(inside);
    return outside;
}

void addFace(Mesh& mesh, const Face& face) {
    const auto first = std::uint32_t(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), face.begin(), face.end());
    // A fan from the first corner, which suits convex faces: four corners give (0, 1, 2) and (0,
    // 2, 3).
    for (std::uint32_t corner = 2; corner < face.size(); ++corner)
        mesh.indices.insert(mesh.indices.end(), {first, first + corner - 1, first + corner});
}

/// Copies whole triangles from one mesh to another, which shares their vertices as the first did.
class TriangleCopier {
public:
    // Both meshes are held by reference, so they must outlive the copier.
    TriangleCopier(const Mesh& from, Mesh& to) : from_(from), to_(to), copies_(from.vertices.size(), kNone) {}

    void copy(std::size_t firstIndex) {
        for (std::size_t i = firstIndex; i < firstIndex + 3; ++i) {
            std::uint32_t& copy = copies_[from_.indices[i]];
            // The first use of a vertex copies it and notes its new index, which later triangles
            // reuse. The size is read at that moment, so carve may add faces to the same mesh in
            // between.
            if (copy == kNone) {
                copy = std::uint32_t(to_.vertices.size());
                to_.vertices.push_back(from_.vertices[from_.indices[i]]);
            }
            to_.indices.push_back(copy);
        }
    }

private:
    static constexpr std::uint32_t kNone = ~0u;

    const Mesh& from_;
    Mesh& to_;
    std::vector<std::uint32_t> copies_;
};

} // namespace

Shape hull(const std::vector<Rib>& ribs, RibShape shape, int steps) {
    Path lows, highs;
    for (const Rib& each : ribs) {
        // The half width travels as x, so the spline carries it from rib to rib along with the
        // position.
        lows.push_back(inSpace(each.low, each.halfWidth));
        highs.push_back(inSpace(each.high, each.halfWidth));
    }
    lows = spline(lows, steps);
    highs = spline(highs, steps);

    Outline section = halfSection(shape);
    // Returns along the other side without the two end points, which lie on the centre line and
    // would be doubled. Round's 8 points become a ring of 14.
    for (std::size_t i = section.size() - 2; i > 0; --i)
        section.push_back(section[i] * Vec2(-1, 1));
    std::vector<Path> rings(lows.size());
    for (std::size_t i = 0; i < rings.size(); ++i)
        for (const Vec2& point : section)
            rings[i].push_back(lerp(lows[i], highs[i], point.y) * Vec3(point.x, 1, 1));
    return loft(rings, {.crease = shape == RibShape::Blade ? 32.0f : 62.0f});
}

Shape plate(const Outline& outline, float x, float thickness, float bevel) {
    return extrude(outline, thickness, bevel).rotate(0, -90, 0).move({x + thickness / 2, 0, 0});
}

Shape panel(const Outline& outline, float x, float bulge, float flare) {
    const Vec2 middle = middleOf(outline);
    std::vector<Path> rings;
    // The first ring has full size but sits behind the rim, and the last shrinks to the middle.
    // With x = 0.1, bulge = 0.05 and no flare, the rings lie at 0.085, 0.105, 0.13, 0.145 and
    // 0.15.
    for (const auto& [size, swell] :
         {std::pair{1.0f, -0.3f}, {1.0f, 0.1f}, {0.88f, 0.6f}, {0.55f, 0.9f}, {0.0f, 1.0f}}) {
        Path& ring = rings.emplace_back();
        for (const Vec2& corner : outline) {
            const Vec2 point = middle + (corner - middle) * size;
            ring.push_back(inSpace(point, x + bulge * swell + flare * (point.x - middle.x)));
        }
    }
    return loft(rings, {.crease = 45});
}

Shape spun(const Outline& profile, int sides) {
    return lathe(profile, {sides, 55}).rotate(0, 0, -90);
}

Shape boss(Vec2 centre, float radius, float x, float outerX, int sides) {
    const float round = std::min(radius, outerX - x) * 0.3f;
    return spun({{radius, x}, {radius, outerX - round}, {radius - round, outerX}, {0, outerX}}, sides)
        .move(inSpace(centre));
}

Shape barrel(Vec3 from, Vec3 to, const Outline& profile, Facets facets) {
    Outline scaled = profile;
    for (Vec2& point : scaled)
        point.y *= distance(from, to);
    return lathe(scaled, facets).place({from, fromToRotation(kUp, normalized(to - from))});
}

Shape pipe(const Path& corners, float radius, float bend, int sides) {
    return tube(roundCorners(corners, bend, sides > 6 ? 3 : 2), radius, {sides});
}

Shape coil(float radius, float wire, float from, float to, int turns) {
    constexpr int kStepsPerTurn = 6;
    Path path;
    // The last step is included, so five turns give 31 points and the coil ends at `to`. `turns`
    // must not be zero, as it divides.
    for (int step = 0; step <= turns * kStepsPerTurn; ++step)
        path.emplace_back(bearing(360.0f * float(step) / kStepsPerTurn) * radius,
                          lerp(from, to, float(step) / float(turns * kStepsPerTurn)));
    return tube(path, wire, {.sides = 3, .caps = false});
}

Vec2 bearing(float degrees) {
    return {std::sin(radians(degrees)), std::cos(radians(degrees))};
}

Shape fender(Vec3 axle, const FenderSettings& settings) {
    const int pieces = int((settings.to - settings.from) / 15) + 1;
    std::vector<Rib> ribs;
    // Less fullness narrows the rib, shortens its skirt and draws its outer edge inward; 0.3
    // leaves 0.51 of the half width. The low side faces the axle, so a Dome is flat towards the
    // wheel.
    const auto addRib = [&](float angle, float fullness) {
        const Vec2 out = bearing(angle);
        const float outer = settings.radius - (1 - fullness) * settings.skirt * 0.3f;
        ribs.push_back({fromSide(axle) + out * (outer - settings.skirt * fullness),
                        fromSide(axle) + out * outer, settings.halfWidth * (0.3f + 0.7f * fullness)});
    };
    // The full ribs keep 6 degrees clear of either end, so the span must exceed 12 degrees for the
    // ribs to stay in order.
    addRib(settings.from, 0.3f);
    for (int i = 0; i <= pieces; ++i)
        addRib(lerp(settings.from + 6, settings.to - 6, float(i) / float(pieces)),
               i == 0 || i == pieces ? 0.8f : 1);
    addRib(settings.to, 0.3f);
    return hull(ribs, settings.shape, 1);
}

Stencil Stencil::fromSide(const Outline& outline) {
    Stencil stencil;
    const Vec2 middle = middleOf(outline);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i], edge = outline[(i + 1) % outline.size()] - corner;
        Vec2 inward(-edge.y, edge.x);
        // Flipping towards the middle lets the outline run either way round.
        if (dot(inward, middle - corner) < 0)
            inward = -inward;
        stencil.keep(Vec4(inSpace(inward), -dot(inward, corner)));
    }
    return stencil;
}

Stencil& Stencil::across(float inner, float outer) {
    // |x| is never negative, so an inner limit of zero or less needs no plane.
    if (inner > 0)
        keep({1, 0, 0, -inner});
    return keep({-1, 0, 0, outer});
}

Stencil& Stencil::keep(Vec4 plane) {
    planes_.push_back(plane);
    return *this;
}

Shape Stencil::carve(Shape& shape) const {
    Shape inside, outside;
    TriangleCopier toInside(shape, inside), toOutside(shape, outside);
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const Vertex &a = shape.vertices[shape.indices[i]], &b = shape.vertices[shape.indices[i + 1]],
                     &c = shape.vertices[shape.indices[i + 2]];
        // The lowest count of corners that any one plane has inside. 0 means that one plane shuts
        // out the whole triangle, and 3 that no plane touches it; both cases keep the triangle
        // whole and its vertices shared.
        int fewestInside = 3;
        for (const Vec4& plane : planes_)
            fewestInside = std::min(fewestInside, (depthIn(plane, a) >= 0) + (depthIn(plane, b) >= 0) +
                                                      (depthIn(plane, c) >= 0));
        if (fewestInside == 0 || fewestInside == 3) {
            (fewestInside == 3 ? toInside : toOutside).copy(i);
            continue;
        }

        Face face{a, b, c};
        std::vector<Face> offcuts;
        offcuts.reserve(planes_.size());
        // Each plane cuts only what the planes before it left, so the offcuts do not overlap and,
        // with the final face, make up the triangle.
        for (const Vec4& plane : planes_)
            offcuts.push_back(cutOff(face, plane));
        if (face.empty()) {
            // The triangle crossed some planes but missed the stencil itself, so the original goes
            // across uncut and the offcuts are dropped.
            toOutside.copy(i);
            continue;
        }
        addFace(inside, face);
        for (const Face& offcut : offcuts)
            addFace(outside, offcut);
    }
    // Has to wait until the loop is over, since both copiers and the corner references read from
    // `shape`.
    shape = std::move(outside);
    return inside;
}

Shape carve(Shape& shape, const Outline& outline) {
    return Stencil::fromSide(outline).carve(shape);
}

} // namespace kickstand
