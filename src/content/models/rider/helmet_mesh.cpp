/*
 * Makes the helmet's shell and its visor from one table of rings, so that the visor follows the
 * shell's curve. The shell is wrapped whole, with the neck, spoiler and vent joined to it as
 * painted fittings. The visor is a sheet over three rings of the same table, pushed outward a
 * little.
 */
#include "content/models/rider/helmet_mesh.h"

#include "content/models/rider/rings.h"

namespace kickstand {

namespace {

constexpr Ring kShell[] = {{-0.03f, 0.05f, 0.08f, 0.04f, 0.02f},     {-0.029f, 0.098f, 0.15f, 0.092f, 0.034f},
                           {0.015f, 0.118f, 0.176f, 0.118f, 0.024f}, {0.06f, 0.127f, 0.168f, 0.134f, 0.014f},
                           {0.1f, 0.129f, 0.158f, 0.139f, 0.006f},   {0.14f, 0.122f, 0.146f, 0.133f},
                           {0.178f, 0.102f, 0.12f, 0.112f},          {0.207f, 0.064f, 0.074f, 0.072f},
                           {0.22f, 0.002f, 0.002f, 0.002f}};
// Picks entries 3 to 5 of kShell; a ring added before them shifts the visor unless this changes
// too.
constexpr int kFirstVisorRing = 3;
constexpr int kVisorRings = 3;
constexpr int kSides = 20;

constexpr Ring kNeck[] = {{-0.1f, 0.055f, 0.045f, 0.065f}, {0, 0.058f, 0.06f, 0.055f}};
constexpr Color kLining = Color::hex(0x1c1d21);

/// A small wing on the back of the shell.
Shape spoiler() {
    const auto rib = [](float x, float z) {
        return Path{{x, 0.186f, z + 0.045f}, {x, 0.172f, z - 0.012f}, {x, 0.135f, z + 0.02f}};
    };
    return loft({rib(-0.066f, -0.112f), rib(-0.03f, -0.138f), rib(0.03f, -0.138f), rib(0.066f, -0.112f)});
}

} // namespace

Shape makeHelmetMesh() {
    Shape fittings = wrapRings(kNeck, 8).add(spoiler());
    fittings.add(box({0.05f, 0.03f, 0.012f}).move({0, 0.002f, 0.171f})); // the chin vent
    return wrapRings(kShell, kSides).add(fittings.paint(kLining));
}

Shape makeVisorMesh() {
    constexpr int kColumns = 8;
    constexpr float kStandOff = 1.035f;
    std::vector<Path> rows;
    for (const Ring& ring : std::span(kShell).subspan(kFirstVisorRing, kVisorRings)) {
        Path& row = rows.emplace_back();
        // Nine points, from -0.2 of a turn through 0 at the front to 0.2. Only x and z are scaled,
        // so the visor stands clear of the shell at an unchanged height.
        for (int column = 0; column <= kColumns; ++column)
            row.push_back(pointOn(ring, lerp(-kVisorAround, kVisorAround, float(column) / kColumns)) *
                          Vec3(kStandOff, 1, kStandOff));
    }
    Shape visor = sheet(rows);
    // The visor's gradient does not change across, so u stays at 0.5; v starts at the front of the
    // lowest row and ends at the side of the top one.
    for (Vertex& vertex : visor.vertices)
        vertex.uv = {0.5f, inverseLerp(rows.front()[kColumns / 2].y, rows.back()[0].y, vertex.position.y)};
    return visor;
}

} // namespace kickstand
