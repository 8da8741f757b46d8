/*
 * Gathers scenery into one mesh for each layer of each 48 m cell, then turns those meshes into
 * renderers, colliders and triggers. meshAt(), spread() and solid() fill the meshes, while
 * letter() reserves rows in a texture of captions that does not exist yet. finish() paints that
 * texture and evens out bounds, and has to run before addTo(), which reads the lettering material.
 * addTo() changes nothing in the collection and hands on shared pointers, so calling it for
 * several parents reuses the same meshes.
 */
#include "content/worlds/kit/baked_scenery.h"

#include "platform/kit/texture_kit.h"
#include "platform/physics/collider.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr float kCellSize = 48;
constexpr float kBodyDistance = 130;
constexpr float kFineDistance = 45;
constexpr float kLetteringDistance = 120;
constexpr float kShadowDistance = 85;
constexpr float kGrainSize = 5; // metres to one repeat
constexpr Vec2 kCaptionPixels{384, 64};

/// Gives way to the sun's real shadows.
class PaintedShadows : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    // An empty appearance leaves nothing to draw. The quality is looked up on each call, so a
    // change of setting takes effect without rebuilding the scenery.
    Appearance appearance(const Pose& eye) override {
        return world().graphics().quality() == Quality::Ultra ? Appearance{} : MeshRenderer::appearance(eye);
    }
};

Texture paintGrain() {
    return Painter(128, 128, Color{0.95f, 0.95f, 0.95f})
        .noise(8, 0.03f, 2)
        .noise(64, 0.05f, 2, 4)
        .finishTiling();
}

MaterialPtr materialOf(SceneryLayer layer, Assets& assets) {
    const auto shared = [&](Material material) {
        // The name is the key under which a material is shared, so two materials that differ need
        // different names. Lettering has no case here, as its texture depends on the captions of
        // one scenery.
        return assets.get(material.name, [&] { return material; });
    };
    switch (layer) {
    case SceneryLayer::Ground: return shared({.name = "ground", .texture = assets.get("grain", paintGrain)});
    case SceneryLayer::Water: return shared({.name = "water", .gloss = 0.75f});
    case SceneryLayer::Glow: return shared({.name = "scenery glow", .shading = Shading::Unlit});
    case SceneryLayer::Shadow:
        return shared({.name = "painted shadow",
                       .color = Color::hex(0x101c3c, 0.44f),
                       .shading = Shading::Unlit,
                       .blending = Blending::Alpha,
                       .decal = true});
    default: return shared({.name = "scenery"});
    }
}

/// Stretches both meshes' bounds over each other's, so that one appears exactly where the other goes.
void shareBounds(Mesh& one, Mesh& other) {
    Vec3 low(1e9f), high(-1e9f);
    for (const Mesh* mesh : {&one, &other})
        for (const Vertex& vertex : mesh->vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    // The two corners go in behind the existing vertices and no index refers to them. The
    // triangles stay as they were, and only the extent of the vertices grows.
    for (Mesh* mesh : {&one, &other})
        mesh->vertices.insert(mesh->vertices.end(), {{low}, {high}});
}

MaterialPtr paintCaptions(const std::vector<BakedScenery::Caption>& captions) {
    Painter painter(int(kCaptionPixels.x), int(kCaptionPixels.y) * int(captions.size()),
                    colors::white.withAlpha(0));
    Vec2 middle = kCaptionPixels / 2.0f;
    for (const BakedScenery::Caption& caption : captions) {
        // Fits the caption into a row of 384 by 64 pixels. An aspect of 2 is limited by the height
        // and takes 128 by 64; an aspect of 12 is limited by the width and takes 384 by 32.
        // letter() repeats this sum for its uvs, so both must change together.
        const float height = std::min(kCaptionPixels.y, kCaptionPixels.x / caption.aspect);
        painter.text(caption.text, middle,
                     {.size = 0.9f * height, .maxWidth = 0.94f * height * caption.aspect});
        middle.y += kCaptionPixels.y;
    }
    // After the loop middle.y is half a row beyond the last one. With two captions it is 160, and
    // taking off 32 gives the true height of 128, which scales uvs in pixels down to 0 to 1.
    return std::make_shared<Material>(
        Material{.name = "lettering",
                 .texture = std::make_shared<Texture>(painter.finish()),
                 .textureScale = 1.0f / Vec2(kCaptionPixels.x, middle.y - kCaptionPixels.y / 2),
                 .shading = Shading::Unlit,
                 .blending = Blending::Alpha});
}

} // namespace

Mesh& BakedScenery::meshAt(Vec3 point, SceneryLayer layer) {
    // A cell is centred on the origin, so that a small template fills only one.
    const std::pair key{int(std::floor(point.x / kCellSize + 0.5f)),
                        int(std::floor(point.z / kCellSize + 0.5f))};
    // Made on first use, so a layer that nobody asks for stays null and addTo() skips it. The mesh
    // is held by pointer, and a reference to it survives the adding of further cells.
    std::shared_ptr<Mesh>& mesh = cells[key][std::size_t(layer)];
    return *(mesh ? mesh : mesh = std::make_shared<Mesh>());
}

Mesh& BakedScenery::solid(std::string_view tag) {
    std::shared_ptr<Mesh>& mesh = solids[std::string(tag)];
    return *(mesh ? mesh : mesh = std::make_shared<Mesh>());
}

// A triangle is not cut but goes whole to the cell that holds its centre, so a mesh may reach a
// little over a cell's edge. The indices must come in threes.
void BakedScenery::spread(const Mesh& mesh, SceneryLayer layer) {
    struct Copy {
        const Mesh* in = nullptr;
        std::uint32_t index = 0;
    };
    std::vector<Copy> copies(mesh.vertices.size());
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const std::span corners(&mesh.indices[first], 3);
        Vec3 sum;
        for (std::uint32_t corner : corners)
            sum += mesh.vertices[corner].position;
        Mesh& cell = meshAt(sum / 3.0f, layer);
        for (std::uint32_t corner : corners) {
            // Remembers only the last cell that each vertex was copied to. Triangles in the same
            // cell share the copy; a vertex that returns to an earlier cell is copied again, which
            // costs memory but draws the same.
            if (copies[corner].in != &cell) {
                copies[corner] = {&cell, std::uint32_t(cell.vertices.size())};
                Vertex& vertex = cell.vertices.emplace_back(mesh.vertices[corner]);
                // Replaces the mesh's own uvs with its position over 5 m, so the grain runs on
                // unbroken from one cell to the next: x 12.5 gives u 2.5.
                vertex.uv = Vec2(vertex.position.x, vertex.position.z) / kGrainSize;
            }
            cell.indices.push_back(copies[corner].index);
        }
    }
}

Shape BakedScenery::letter(const Inscription& inscription) {
    const Caption caption{inscription.text, inscription.size.x / inscription.size.y};
    // An inscription with the same text and the same aspect reuses its row. If none is found, the
    // index equals the size, which is just where push_back puts the new one, so earlier rows keep
    // their numbers.
    const auto row = std::ranges::find(captions, caption) - captions.begin();
    if (row == std::ssize(captions))
        captions.push_back(caption);

    // The uvs are in pixels, since the height of the texture is not known yet.
    const Vec2 pixels =
        Vec2(caption.aspect, 1) * std::min(kCaptionPixels.y, kCaptionPixels.x / caption.aspect);
    Shape shape = panel({}, inscription.size, inscription.color);
    for (Vertex& vertex : shape.vertices)
        vertex.uv = kCaptionPixels * Vec2(0.5f, float(row) + 0.5f) + (vertex.uv - 0.5f) * pixels;
    // As an example, aspect 2 in row 1 gives 128 by 64 pixels around (192, 96), so its uvs run
    // from 128 to 256 and from 64 to 128.
    return shape.place(inscription.pose);
}

void BakedScenery::finish() {
    for (auto& [key, cell] : cells) {
        if (cell[std::size_t(SceneryLayer::Body)] && cell[std::size_t(SceneryLayer::Distant)])
            shareBounds(*cell[std::size_t(SceneryLayer::Body)], *cell[std::size_t(SceneryLayer::Distant)]);
        // Trimmed after the shared corners are in, since adding them could make the vectors grow
        // again.
        for (const std::shared_ptr<Mesh>& mesh : cell)
            if (mesh) {
                mesh->vertices.shrink_to_fit();
                mesh->indices.shrink_to_fit();
            }
    }
    if (!captions.empty())
        lettering = paintCaptions(captions);
}

void BakedScenery::addTo(Object parent) const {
    using enum SceneryLayer;
    const Object looks = parent.addChild("scenery");
    for (int index = 0; index < int(Count); ++index) {
        const auto layer = SceneryLayer(index);
        const MaterialPtr material =
            layer == Lettering ? lettering : materialOf(layer, parent.world().assets());
        for (const auto& [key, cell] : cells) {
            if (!cell[index])
                continue;
            MeshRenderer& renderer = layer == Shadow ? looks.add<PaintedShadows>(cell[index], material)
                                                     : looks.add<MeshRenderer>(cell[index], material);
            // Distant meshes cast no shadow, nor do the flat, glowing and painted layers.
            renderer.castsShadow = layer == Body || layer == Fine;
            switch (layer) {
            case Body: renderer.drawDistance = kBodyDistance; break;
            case Distant: renderer.hiddenWithin = kBodyDistance; break;
            case Fine: renderer.drawDistance = kFineDistance; break;
            case Glow: renderer.drawDistance = kBodyDistance; break;
            case Lettering: renderer.drawDistance = kLetteringDistance; break;
            case Shadow: renderer.drawDistance = kShadowDistance; break;
            default: break;
            }
        }
    }
    for (const auto& [tag, mesh] : solids)
        parent.addChild("scenery collider").setTag(tag).add<MeshCollider>(MeshColliderSettings{.mesh = mesh});
    for (const Trigger& trigger : triggers)
        parent.addChild("scenery trigger")
            .setLocalPose(trigger.pose)
            .setTag(trigger.tag)
            .add<BoxCollider>(BoxColliderSettings{.size = trigger.size, .trigger = true});
}

} // namespace kickstand
