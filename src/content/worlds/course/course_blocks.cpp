/*
 * Makes the meshes, materials and objects for blocks of raised course. deckMesh sweeps a flat slab
 * along a centre line, and addDeck uses one mesh for both drawing and collision, so what is seen
 * is what is ridden. The materials go through Assets under a name, so that blocks with the same
 * look can share them.
 */
#include "content/worlds/course/course_blocks.h"

#include "platform/core/assets.h"
#include "platform/kit/mesh_kit.h"
#include "platform/kit/texture_kit.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand::course {
namespace {

constexpr float kThickness = 0.7f;
constexpr float kEdgeWidth = 0.4f;
constexpr float kStep = 1.5f; ///< Metres between the slab's sections, so that it follows bends and hills.
constexpr float kUvMetres = 3;

} // namespace

Mesh deckMesh(const CentreLine& stretch, float width, Color deck, Color edge) {
    const float half = width / 2;
    // All faces are built from this one list of stations, so the top, the sides and the ends meet
    // without gaps. Closer stations follow bends better but add faces to the collider too.
    const std::vector<Station> stations = stretch.stations(kStep);
    Shape slab;
    // The edges are striped like kerbs, so that they read against the water and show the speed.
    const auto strip = [&](float from, float to, Color color, Color between) {
        for (std::size_t i = 1; i < stations.size(); ++i) {
            const Station &near = stations[i - 1], &far = stations[i];
            // Each section is its own quad, so the colours change sharply at a station instead of
            // blending. The first section takes color, the second between, and so on.
            slab.add(quad(near.beside(from), far.beside(from), far.beside(to), near.beside(to))
                         .paint(i % 2 ? color : between));
        }
    };
    strip(-half, kEdgeWidth - half, edge, colors::white);
    // The deck lies between the two edges, so the width must be more than 0.8 m. A width of 4
    // gives edges from -2 to -1.6 and from 1.6 to 2.
    strip(kEdgeWidth - half, half - kEdgeWidth, deck, deck.shaded(0.94f));
    strip(half - kEdgeWidth, half, edge, colors::white);

    const Color side = edge.shaded(0.7f);
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const Station &near = stations[i - 1], &far = stations[i];
        slab.add(quad(near.beside(half, -kThickness), near.beside(half), far.beside(half),
                      far.beside(half, -kThickness))
                     .paint(side));
        // Starts from the far station, the reverse of the right side, so that this face also
        // points outwards.
        slab.add(quad(far.beside(-half, -kThickness), far.beside(-half), near.beside(-half),
                      near.beside(-half, -kThickness))
                     .paint(side));
    }
    // Turning the last station round swaps its left and right, so the same corner order faces
    // outwards at both ends. The slab gets no underside.
    for (const Station& end : {stations.front(), stations.back().turnedRound()})
        slab.add(quad(end.beside(-half, -kThickness), end.beside(-half), end.beside(half),
                      end.beside(half, -kThickness))
                     .paint(side));
    return slab.projectUvs(kUvMetres);
}

MaterialPtr deckMaterial(Assets& assets, Color color) {
    const Color32 paint = color;
    // The name holds the colour in 8-bit steps, so each paint has its own entry, and colours that
    // round to the same bytes share one.
    const std::string name = joined("course deck ", paint.r, " ", paint.g, " ", paint.b);
    return assets.get(name, [&] {
        // The grain is nearly white and has a name of its own, so one texture serves decks of
        // every colour, and the tint comes from the material.
        const auto grain = assets.get("course grain", [] {
            return Painter(128, 128, Color{0.96f, 0.96f, 0.96f}).noise(16, 0.05f, 2).finishTiling();
        });
        return Material{.name = name, .color = color, .texture = grain};
    });
}

Object addDeck(Object parent, std::string_view name, std::string_view tag, const MeshPtr& mesh,
               const MaterialPtr& material) {
    const Object block = parent.addChild(name).setTag(tag);
    block.add<MeshRenderer>(mesh, material).castsShadow = false;
    block.add<MeshCollider>(MeshColliderSettings{.mesh = mesh});
    return block;
}

MaterialPtr lavaMaterial(Assets& assets) {
    return assets.get("lava", [] {
        Painter painter(256, 256, Color::hex(0x3a0d06));
        painter.eachPixel([](Vec2 uv, Color) {
            // Cells of cooled crust, with molten rock in the cracks between them.
            const float cells = std::abs(valueNoise(uv * 9.0f, 3, 9) - 0.5f) * 2;
            // The bounds run from high to low, so heat falls as cells grows. Noise of 0.5 gives
            // full heat, while 0.7 gives cells of 0.4 and leaves just the faint second noise. The
            // sum can reach 1.35, hence the clamp below.
            const float heat = smoothStep(0.28f, 0.0f, cells) + 0.35f * valueNoise(uv * 23.0f, 5, 23);
            return lerp(Color::hex(0x2b0a05), Color::hex(0xffb02e), clamp01(heat));
        });
        return Material{.name = "lava",
                        .texture = std::make_shared<Texture>(painter.finishTiling()),
                        .emission = Color::hex(0x6e1c04),
                        .shading = Shading::VertexLit};
    });
}

} // namespace kickstand::course
