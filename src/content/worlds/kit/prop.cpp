/*
 * Merges props into one another and makes the simple shapes they are built from. A part is copied,
 * turned and moved, and its geometry then joins the layer of the same name in the receiving prop.
 * Quads run clockwise as seen from their visible side, so the order of the points decides which
 * way a face looks.
 */
#include "content/worlds/kit/prop.h"

namespace kickstand {

// Turns about the part's own origin first and moves it after: at yaw 90, a point at x = 15 placed
// at z = 3.5 ends at z = -11.5. The part's `tag`, `softShadow` and `footprint` are not taken over.
Prop& Prop::add(const Prop& part, Vec3 position, float yaw) {
    const Pose pose{position, euler(0, yaw, 0)};
    for (Shape Prop::*layer : {&Prop::body, &Prop::fine, &Prop::distant, &Prop::glow, &Prop::solid})
        (this->*layer).add(Shape(part.*layer).place(pose));
    for (Inscription inscription : part.inscriptions) {
        inscription.pose = {position + pose.rotation * inscription.pose.position,
                            pose.rotation * inscription.pose.rotation};
        inscriptions.push_back(inscription);
    }
    for (const Path& caster : part.shadowCasters)
        for (Vec3& point : shadowCasters.emplace_back(caster))
            point = position + pose.rotation * point;
    return *this;
}

Prop& Prop::block(Vec3 size, Vec3 base) {
    const Shape shape = standingBox(size, base, {});
    solid.add(shape);
    shadowCasters.push_back(cornersOf(shape));
    return *this;
}

Shape standingBox(Vec3 size, Vec3 base, Color color) {
    const float x = size.x / 2, z = size.z / 2;
    const Vec3 feet[] = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
    const Vec3 up = kUp * size.y;
    Shape shape = quad(feet[0] + up, feet[3] + up, feet[2] + up, feet[1] + up);
    for (int side = 0; side < 4; ++side)
        shape.add(quad(feet[side], feet[side] + up, feet[(side + 1) % 4] + up, feet[(side + 1) % 4]));
    return shape.move(base).paint(color);
}

Shape post(Vec3 base, Vec3 top, float width, float topWidth, Color color) {
    const Quat lean = fromToRotation(kUp, normalized(top - base));
    const Vec3 corners[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    Shape shape;
    for (std::uint32_t side = 0; side < 4; ++side) {
        // Neighbouring sides share their corner vertices, whose normals point out diagonally, so
        // the square post is shaded as if it were round. Halving the corners makes `width` the
        // length of a side.
        const Vec3 out = lean * corners[side] / 2.0f;
        shape.vertices.push_back({base + out * width, normalized(out), {}, color});
        shape.vertices.push_back({top + out * topWidth, normalized(out), {}, color});
        const std::uint32_t here = 2 * side, next = (here + 2) % 8;
        shape.indices.insert(shape.indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
    return shape;
}

// The corners run bottom left, top left, top right, bottom right. `addGlass` picks the top two by
// index, so the order has to stay.
Shape panel(Vec3 centre, Vec2 size, Color color) {
    const float x = size.x / 2, y = size.y / 2;
    return quad({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}).move(centre).paint(color);
}

Shape roundPanel(Vec3 centre, float radius, int sides, Color color) {
    return polygon(ellipse(Vec2(radius), sides)).rotate(0, 0, 90).move(centre).paint(color);
}

Path cornersOf(const Mesh& mesh) {
    Path corners;
    for (const Vertex& vertex : mesh.vertices)
        corners.push_back(vertex.position);
    return corners;
}

} // namespace kickstand
