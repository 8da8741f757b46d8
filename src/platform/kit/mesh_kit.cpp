/*
 * Builds shapes either by writing vertices directly, as the boxes and flat quads do, or by laying
 * out rows of points for Skin to join. Cylinders, cones, tubes, sweeps and extrusions go through
 * loft, which also closes the ends with fill and settles which side is out; spheres and tori go
 * through lathe, which relies on the profile's direction instead. Throughout, a front face runs
 * clockwise as the eye sees it, and its normal is cross(b - a, c - a). A zero vector from
 * directionOf marks a face or ring without area, and callers test for it.
 */
#include "platform/kit/mesh_kit.h"

#include <algorithm>
#include <numeric>

namespace kickstand {
namespace {

/// Unlike `normalized`, keeps the direction of the tiny cross products that small faces give.
Vec3 directionOf(Vec3 v) {
    const float size = length(v);
    return size > 1e-12f ? v / size : Vec3(0);
}

// Twice the signed area of the triangle, positive when a, b, c run anticlockwise: (0,0), (1,0),
// (0,1) gives 1.
float turnOf(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Along the normal of a closed ring, and twice as long as the ring's area.
Vec3 areaOf(const Path& ring) {
    Vec3 area(0);
    for (std::size_t i = 1; i + 1 < ring.size(); ++i)
        area += cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    return area;
}

Vec3 centreOf(const Path& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vec3(0)) / float(ring.size());
}

void addTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
    // Compares positions, not indices, because the points of a collapsed ring are separate
    // vertices in the same place. This is what reduces the quads at a pole to single triangles.
    if (pa != pb && pb != pc && pc != pa)
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Fills a flat ring by clipping its ears. The faces follow the ring's winding.
Shape fill(const Path& ring) {
    Shape shape;
    const Vec3 normal = directionOf(areaOf(ring));
    if (normal == Vec3(0))
        return shape;
    // The helper axis must not be parallel to the normal, or the cross product would vanish; a
    // normal close to vertical therefore uses kForward.
    const Vec3 across = normalized(cross(std::abs(normal.y) < 0.9f ? kUp : kForward, normal));
    Outline flat;
    for (const Vec3& point : ring) {
        // In these axes the ring always runs anticlockwise, whatever its winding in space, so a
        // positive turn below means a convex corner.
        flat.push_back({dot(point, across), dot(point, cross(normal, across))});
        // The first flat axis points to the left of an eye facing the front, so u is negated to
        // run to the right.
        shape.vertices.push_back({point, normal, flat.back() * Vec2(-1, 1)});
    }

    std::vector<std::uint32_t> left(ring.size());
    std::iota(left.begin(), left.end(), 0);
    // Stops when two points are left, or when every remaining corner has been refused in a row,
    // which would otherwise loop for ever. A square takes two clips and gives two triangles.
    for (std::size_t at = 0, refused = 0; left.size() >= 3 && refused < left.size();) {
        at %= left.size();
        const std::uint32_t before = left[(at + left.size() - 1) % left.size()], tip = left[at],
                            after = left[(at + 1) % left.size()];
        const Vec2 a = flat[before], b = flat[tip], c = flat[after];
        const auto inside = [&](std::uint32_t other) {
            const Vec2 p = flat[other];
            // Points that coincide with a corner do not block the ear, so an outline may touch
            // itself at a point. Points on an edge do block it.
            return p != a && p != b && p != c && turnOf(a, b, p) >= 0 && turnOf(b, c, p) >= 0 &&
                   turnOf(c, a, p) >= 0;
        };
        if (turnOf(a, b, c) < 0 || std::ranges::any_of(left, inside)) {
            ++at;
            ++refused;
            continue;
        }
        // A corner on a straight line is dropped without a triangle, as it would have no area.
        if (turnOf(a, b, c) > 0)
            addTriangle(shape, before, tip, after);
        left.erase(left.begin() + std::ptrdiff_t(at));
        // Clipping changes the neighbours' corners, so those refused before must be tried again.
        refused = 0;
    }
    return shape;
}

/// Joins rows of points with quads, and shares a vertex between the quads that meet gently at it.
class Skin {
public:
    // Keeps a reference to the rows, which must outlive the skin. A closed ring of 12 points has
    // 12 columns and an open row of 12 has 11. The small allowance on the cosine lets faces in one
    // plane still share vertices when the crease is 0.
    Skin(const std::vector<Path>& rows, bool closed, float crease)
        : rows_(rows), closed_(closed), width_(int(rows.front().size())), columns_(width_ - !closed),
          bands_(int(rows.size()) - 1), gentle_(std::cos(radians(crease)) - 1e-5f),
          latest_(std::size_t((bands_ + 1) * (columns_ + 1)), kNone) {
        for (int band = 0; band < bands_; ++band)
            for (int column = 0; column < columns_; ++column)
                faces_.push_back(directionOf(cross(point(band + 1, column + 1) - point(band, column),
                                                   point(band, column + 1) - point(band + 1, column))));
    }

    // Good for one call, since the finished shape is moved out.
    Shape build() {
        for (int band = 0; band < bands_; ++band)
            for (int column = 0; column < columns_; ++column) {
                const Vec3 own = face(band, column);
                if (own == Vec3(0))
                    continue;
                const std::uint32_t a = vertex(band, column, own), b = vertex(band + 1, column, own),
                                    c = vertex(band + 1, column + 1, own), d = vertex(band, column + 1, own);
                addTriangle(shape_, a, b, c);
                addTriangle(shape_, a, c, d);
            }
        return std::move(shape_);
    }

private:
    static constexpr std::uint32_t kNone = ~0u;

    // Column width_ of a closed skin is its first point again.
    Vec3 point(int row, int column) const { return rows_[row][column % width_]; }

    // A closed skin wraps round, so column -1 is the last one. Beyond an open edge, or above and
    // below the rows, the result is zero, which adds nothing to a normal.
    Vec3 face(int band, int column) const {
        if (closed_)
            column = (column + columns_) % columns_;
        const bool exists = band >= 0 && band < bands_ && column >= 0 && column < columns_;
        return exists ? faces_[band * columns_ + column] : Vec3(0);
    }

    Vec3 normal(int row, int column, Vec3 own) const {
        // Where a whole row has shrunk to one point, every face around it meets there, not just
        // the two beside this column.
        const bool pole = point(row, 0) == point(row, 1) && point(row, 0) == point(row, width_ / 2);
        Vec3 sum(0);
        for (int band = row - 1; band <= row; ++band)
            for (int at = pole ? 0 : column - 1; at <= (pole ? columns_ - 1 : column); ++at)
                if (const Vec3 other = face(band, at); dot(other, own) >= gentle_)
                    sum += other;
        return directionOf(sum);
    }

    std::uint32_t vertex(int row, int column, Vec3 own) {
        const Vec3 wanted = normal(row, column, own);
        std::uint32_t& index = latest_[row * (columns_ + 1) + column];
        // Quads that meet gently add up the same faces in the same order, so their normals match
        // exactly and the vertex is shared. Across a hard edge they differ, and a new vertex takes
        // the slot. The seam of a closed skin has a slot at either end, since u is 0 at one and 1
        // at the other.
        if (index == kNone || shape_.vertices[index].normal != wanted) {
            index = std::uint32_t(shape_.vertices.size());
            shape_.vertices.push_back(
                {point(row, column), wanted, Vec2(column, row) / Vec2(columns_, bands_)});
        }
        return index;
    }

    const std::vector<Path>& rows_;
    bool closed_;
    // The constructor relies on this order: columns_ is worked out from width_, and latest_
    // further down from bands_ and columns_.
    int width_, columns_, bands_;
    float gentle_; ///< Cosine of the crease angle.
    std::vector<Vec3> faces_;
    std::vector<std::uint32_t> latest_; ///< The vertex last made at each point.
    Shape shape_;
};

/// The way a path runs at one of its points: midway between the runs on either side.
Vec3 tangentOf(const Path& path, std::size_t i) {
    // An end point has a run on one side only. A path that doubles straight back has no tangent,
    // and the result is zero.
    const Vec3 before = i > 0 ? directionOf(path[i] - path[i - 1]) : Vec3(0);
    const Vec3 after = i + 1 < path.size() ? directionOf(path[i + 1] - path[i]) : Vec3(0);
    return directionOf(before + after);
}

/// Moves every edge of an anticlockwise outline inward.
Outline inset(const Outline& outline, float depth) {
    const auto inward = [](Vec2 from, Vec2 to) {
        return Vec2(directionOf({from.y - to.y, to.x - from.x, 0}));
    };
    Outline inner;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 b = inward(outline[i], outline[(i + 1) % count]);
        // Dividing by 1 + dot(a, b) moves both edges by the full depth: at a right angle the dot
        // is 0, and the point goes in by `depth` along each normal. The floor of 0.4 keeps very
        // sharp corners from shooting far inward.
        inner.push_back(outline[i] + (a + b) * (depth / std::max(1 + dot(a, b), 0.4f)));
    }
    return inner;
}

Outline anticlockwise(Outline outline) {
    if (areaOf(placed(outline, {})).z < 0)
        std::ranges::reverse(outline);
    return outline;
}

} // namespace

Shape box(Vec3 size) {
    Shape shape;
    for (const Vec3& out : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // `up` has to lie in the face, so the top and bottom use kForward. Each face has four
        // vertices of its own, which keeps the edges hard.
        const Vec3 up = out.y == 0 ? kUp : kForward, right = cross(out, up);
        const auto first = std::uint32_t(shape.vertices.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            shape.vertices.push_back(
                {(out * 0.5f + right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, out, uv});
        shape.indices.insert(shape.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return shape;
}

Shape boxBetween(Vec3 corner, Vec3 oppositeCorner) {
    return box(glm::abs(oppositeCorner - corner)).move((corner + oppositeCorner) / 2.0f);
}

Shape bevelledBox(Vec3 size, float bevel) {
    // Stopping short of half the smallest side keeps the inner box from turning inside out.
    bevel = std::min(bevel, 0.49f * std::min({size.x, size.y, size.z}));

    // Each corner of the inner box has three vertices, one pushed out along each axis.
    Shape shape;
    for (int corner = 0; corner < 8; ++corner)
        for (int axis = 0; axis < 3; ++axis) {
            // Bits 0, 1 and 2 of the corner number choose the side on x, y and z. The vertex
            // pushed out along `axis` has index corner * 3 + axis.
            const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            Vec3 normal(0);
            normal[axis] = signs[axis];
            shape.vertices.push_back({signs * (size / 2.0f - bevel) + normal * bevel, normal});
        }
    const auto addOutward = [&](int a, int b, int c) {
        const Vec3 first = shape.vertices[a].position;
        // The box is convex and centred on the origin, so an outward normal points the same way as
        // any corner. Callers can thus list points without minding the winding.
        if (dot(cross(shape.vertices[b].position - first, shape.vertices[c].position - first), first) < 0)
            std::swap(b, c);
        addTriangle(shape, a, b, c);
    };
    const auto addQuad = [&](int a, int b, int c, int d) {
        addOutward(a, b, c);
        addOutward(a, c, d);
    };
    for (int corner = 0; corner < 8; ++corner) {
        addOutward(corner * 3, corner * 3 + 1, corner * 3 + 2);
        for (int axis = 0; axis < 3; ++axis) {
            const int second = (axis + 1) % 3, third = (axis + 2) % 3;
            const auto at = [corner](int steps, int along) { return (corner | steps) * 3 + along; };
            const int u = 1 << second, v = 1 << third, w = 1 << axis;
            // Only the corner with both bits clear adds the face, so each of the 6 is made once.
            // Likewise the test of `w` below makes each of the 12 edge strips once, for 44
            // triangles with the 8 corners.
            if (!(corner & (u | v)))
                addQuad(at(0, axis), at(u, axis), at(u | v, axis), at(v, axis));
            if (!(corner & w))
                addQuad(at(0, second), at(w, second), at(w, third), at(0, third));
        }
    }
    return shape.projectUvs();
}

Shape quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 normal = directionOf(cross(c - a, d - b));
    return {{.vertices = {{a, normal, {0, 0}}, {b, normal, {0, 1}}, {c, normal, {1, 1}}, {d, normal, {1, 0}}},
             .indices = {0, 1, 2, 0, 2, 3}}};
}

Shape triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = directionOf(cross(b - a, c - a));
    return {{.vertices = {{a, normal, {0, 0}}, {b, normal, {0.5f, 1}}, {c, normal, {1, 0}}},
             .indices = {0, 1, 2}}};
}

Shape plane(Vec2 size) {
    const float x = size.x / 2, z = size.y / 2;
    return quad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z});
}

Shape polygon(const Outline& outline) {
    // An anticlockwise ring fills towards +z, hence the flip.
    return fill(placed(anticlockwise(outline), {})).flip().projectUvs();
}

Shape cylinder(float radius, float height, Facets facets) {
    return cone(radius, radius, height, facets);
}

Shape cone(float bottomRadius, float topRadius, float height, Facets facets) {
    std::vector<Path> ends(2);
    for (const Vec2& out : ellipse(Vec2(1), facets.sides)) {
        ends[0].push_back({out.x * bottomRadius, -height / 2, out.y * bottomRadius});
        ends[1].push_back({out.x * topRadius, height / 2, out.y * topRadius});
    }
    return loft(ends, facets);
}

Shape sphere(float radius, Facets facets) {
    // Half as many bands as sides keeps the steps equal: 12 sides turn by 30 degrees each, and so
    // do 6 bands.
    const int bands = std::max(facets.sides / 2, 2);
    Outline profile{{0, -radius}};
    for (int i = 1; i < bands; ++i) {
        const float angle = kPi * float(i) / float(bands);
        profile.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
    }
    profile.push_back({0, radius});
    // The default crease of 50 would leave coarse spheres faceted: with 4 sides the faces of the
    // octahedron meet at about 70 degrees. A crease of 0 still gives facets.
    return lathe(profile, {facets.sides, facets.crease > 0 ? 120.0f : 0.0f});
}

Shape torus(float radius, float thickness, Facets facets, int sidesOfSection) {
    Outline profile;
    // Subtracting starts the section on the ring's inner side and leaves it climbing on the outer
    // side, as lathe needs.
    for (const Vec2& point : ellipse(Vec2(thickness / 2), sidesOfSection))
        profile.push_back(Vec2(radius, 0) - point);
    // Skin wraps columns but not rows, so the section is closed by repeating its first point.
    profile.push_back(profile.front());
    return lathe(profile, {facets.sides, facets.crease > 0 ? 120.0f : 0.0f});
}

Shape lathe(const Outline& profile, Facets facets) {
    const Outline round = ellipse(Vec2(1), facets.sides);
    std::vector<Path> rings;
    for (const Vec2& point : profile) {
        Path& ring = rings.emplace_back();
        for (const Vec2& out : round)
            ring.push_back({out.x * point.x, point.y, out.y * point.x});
    }
    return Skin(rings, true, facets.crease).build();
}

Shape loft(const std::vector<Path>& sections, Facets facets) {
    Shape shape = Skin(sections, true, facets.crease).build();
    if (facets.caps)
        shape.add(fill(sections.front())).add(fill(sections.back()).flip());

    // The skin comes out right when the sections' normals point against the way from one section
    // to the next. The sum weighs this over the whole length, so a bend does not decide it alone;
    // if positive, skin and caps are flipped together.
    float insideOut = 0;
    for (std::size_t i = 0; i + 1 < sections.size(); ++i)
        insideOut += dot(areaOf(sections[i]) + areaOf(sections[i + 1]),
                         centreOf(sections[i + 1]) - centreOf(sections[i]));
    if (insideOut > 0)
        shape.flip();
    return shape;
}

Shape sheet(const std::vector<Path>& rows, Facets facets) {
    return Skin(rows, false, facets.crease).build();
}

Shape tube(const Path& path, float radius, Facets facets) {
    return taperedTube(path, {radius}, facets);
}

// Needs at least two path points and one radius. The crease is raised to suit the number of sides:
// with 6 the faces meet at 60 degrees, so it becomes at least 75.
Shape taperedTube(const Path& path, const std::vector<float>& radii, Facets facets) {
    const Outline round = ellipse(Vec2(1), facets.sides);
    std::vector<Path> rings;
    Vec3 up = std::abs(tangentOf(path, 0).y) < 0.9f ? kUp : kForward;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Carrying `up` from ring to ring keeps the tube from twisting.
        const Vec3 along = tangentOf(path, i), right = directionOf(cross(up, along));
        up = cross(along, right);
        // A fractional place in the list of radii: with 3 radii over 5 points, the second point
        // falls at 0.5, halfway between the first two. A single radius always gives 0.
        const float at = float(i * (radii.size() - 1)) / float(path.size() - 1);
        const auto below = std::size_t(at);
        const float radius =
            lerp(radii[below], radii[std::min(below + 1, radii.size() - 1)], at - float(below));
        Path& ring = rings.emplace_back();
        for (const Vec2& out : round)
            ring.push_back(path[i] + (right * out.x + up * out.y) * radius);
    }
    // However few its sides, a tube is meant to look round.
    if (facets.crease > 0)
        facets.crease = std::max(facets.crease, 360.0f / float(facets.sides) + 15);
    return loft(rings, facets);
}

Shape rod(Vec3 from, Vec3 to, float radius, Facets facets) {
    return tube({from, to}, radius, facets);
}

Shape sweep(const Outline& section, const Path& path, Facets facets, Vec3 up) {
    std::vector<Path> sections;
    for (std::size_t i = 0; i < path.size(); ++i)
        sections.push_back(placed(section, {path[i], lookRotation(tangentOf(path, i), up)}));
    return loft(sections, facets);
}

Shape extrude(const Outline& outline, float depth, float bevel, Facets facets) {
    // inset takes the left of each edge as inward, which holds only for an anticlockwise outline.
    const Outline outer = anticlockwise(outline);
    const auto at = [](const Outline& ring, float z) { return placed(ring, {{0, 0, z}}); };
    const float half = depth / 2;
    if (bevel <= 0)
        return loft({at(outer, -half), at(outer, half)}, facets).projectUvs();
    const Outline inner = inset(outer, bevel);
    // Keeps the two outer rings apart and in order under a large bevel: a depth of 1 with a bevel
    // of 0.1 puts them at 0.4 either way, and with 0.6 at 0.01.
    const float shoulder = std::max(half - bevel, 0.02f * half);
    return loft({at(inner, -half), at(outer, -shoulder), at(outer, shoulder), at(inner, half)}, facets)
        .projectUvs();
}

} // namespace kickstand
