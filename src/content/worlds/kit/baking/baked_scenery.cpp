/*
 * Holds baked scenery in 48 m cells, with props kept as batches that are merged into one mesh only
 * when they come to be drawn. cellAt(), spread() and letter() serve the collecting; finish() then
 * measures the batches, trims the meshes and paints the captions, and must run before
 * addBakedScenery(). That function makes the renderers, colliders and triggers, whose mesh
 * pointers point into the BakedScenery and share its ownership. The collection thus outlives its
 * parts' users, and its cells must stay where they are. Merged meshes long out of sight are let go
 * when another batch needs merging.
 */
#include "content/worlds/kit/baking/baked_scenery.h"

#include "platform/kit/texture_kit.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr float kCellSize = 48;
constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
constexpr float kBodyDistance = 130;
constexpr float kFineDistance = 45;
constexpr float kLetteringDistance = 120;
constexpr float kShadowDistance = 85;
// About three seconds at 60 frames a second. A lower number saves memory, but merges again more
// often when the view swings back and forth.
constexpr long kFramesKept = 180; // before a merged mesh that is out of sight may go
constexpr float kGrainSize = 5;   // metres to one repeat
constexpr Vec2 kCaptionPixels{384, 64};

/// Gives way to the sun's real shadows.
class PaintedShadows : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    Appearance appearance(const Pose& eye) override {
        return world().graphics().quality() == Quality::Ultra ? Appearance{} : MeshRenderer::appearance(eye);
    }
};

/// Its own mesh is only two corners; what it draws is merged when it is first seen.
class BatchRenderer : public MeshRenderer {
public:
    // The two references stay valid because the corners are a pointer that shares ownership of the
    // whole BakedScenery. Corners from any other owner would break that.
    BatchRenderer(MeshPtr corners, MaterialPtr material, BakedScenery& scenery, PropBatch& batch)
        : MeshRenderer(std::move(corners), std::move(material)), scenery_(scenery), batch_(batch) {}

    Appearance appearance(const Pose& eye) override {
        const long frame = world().clock().frameCount();
        // Old meshes are swept out only when this batch is about to be merged, so a frame that
        // brings nothing new into sight pays nothing for it. At frame 1000 the batches unseen
        // since frame 820 are dropped, in the cells of this scenery alone.
        if (!batch_.isMerged())
            for (auto& [key, cell] : scenery_.cells)
                for (PropBatch* batch : {&cell.body, &cell.fine, &cell.distant})
                    batch->forgetIfUnseenSince(frame - kFramesKept);
        Appearance looks = MeshRenderer::appearance(eye);
        // The base class judges by the two corners, and only then is the real mesh put in their
        // place. The frame is passed along so that the batch can be told apart from those that
        // have gone unseen.
        looks.mesh = batch_.merged(frame);
        return looks;
    }

private:
    BakedScenery& scenery_;
    PropBatch& batch_;
};

Texture paintGrain() {
    return Painter(128, 128, Color{0.95f, 0.95f, 0.95f})
        .noise(8, 0.03f, 2)
        .noise(64, 0.05f, 2, 4)
        .finishTiling();
}

struct SceneryMaterials {
    MaterialPtr props, ground, water, glow, shadows;
};

SceneryMaterials makeMaterials() {
    const auto make = [](Material material) { return std::make_shared<Material>(std::move(material)); };
    return {.props = make({.name = "scenery"}),
            .ground = make({.name = "ground", .texture = std::make_shared<Texture>(paintGrain())}),
            .water = make({.name = "water", .gloss = 0.75f}),
            .glow = make({.name = "scenery glow", .shading = Shading::Unlit}),
            .shadows = make({.name = "painted shadow",
                             .color = Color::hex(0x101c3c, 0.44f),
                             .shading = Shading::Unlit,
                             .blending = Blending::Alpha,
                             .decal = true})};
}

// Starts from an inverted box that each batch widens. If the batches are empty the box stays
// inverted, but it is then not used, since addBatch() turns empty batches away. The result has no
// indices and draws nothing by itself.
Mesh cornersAround(std::initializer_list<const PropBatch*> batches) {
    Vec3 low(1e9f), high(-1e9f);
    for (const PropBatch* batch : batches)
        batch->enclose(low, high);
    return {.vertices = {{low}, {high}}};
}

void trim(Mesh& mesh) {
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
}

void addRenderers(Object looks, const std::shared_ptr<BakedScenery>& baked, SceneryCell& cell,
                  const SceneryMaterials& materials) {
    const auto addMesh = [&](const Mesh& mesh, const MaterialPtr& material, float drawDistance) {
        if (mesh.indices.empty())
            return;
        // Points at a mesh inside the cell but counts as an owner of the whole BakedScenery, so
        // nothing is copied and nothing is freed while a renderer is left.
        const MeshPtr part(baked, &mesh);
        // Painted shadows are recognised by the material pointer itself, so the shadow material
        // must not be shared with another layer.
        MeshRenderer& renderer = material == materials.shadows ? looks.add<PaintedShadows>(part, material)
                                                               : looks.add<MeshRenderer>(part, material);
        renderer.castsShadow = false;
        renderer.drawDistance = drawDistance;
    };
    addMesh(cell.ground, materials.ground, kAnyDistance);
    addMesh(cell.water, materials.water, kAnyDistance);
    addMesh(cell.glow, materials.glow, kBodyDistance);
    addMesh(cell.lettering, baked->lettering, kLetteringDistance);
    addMesh(cell.shadows, materials.shadows, kShadowDistance);

    // The batch is taken as non-const because merging and forgetting change it later, while the
    // scenery is being drawn.
    const auto addBatch = [&](PropBatch& batch, const Mesh& corners, float from, float to) {
        if (batch.isEmpty())
            return;
        MeshRenderer& renderer =
            looks.add<BatchRenderer>(MeshPtr(baked, &corners), materials.props, *baked, batch);
        renderer.hiddenWithin = from;
        renderer.drawDistance = to;
    };
    addBatch(cell.fine, cell.fineCorners, 0, kFineDistance);
    addBatch(cell.body, cell.bodyCorners, 0, kBodyDistance);
    // Measured by the same corners as the body, which enclose both batches. At 100 m the body
    // shows and at 150 m the distant batch does, with one switch at 130 m for the pair.
    addBatch(cell.distant, cell.bodyCorners, kBodyDistance, kAnyDistance);
}

MaterialPtr paintCaptions(const std::vector<BakedScenery::Caption>& captions) {
    Painter painter(int(kCaptionPixels.x), int(kCaptionPixels.y) * int(captions.size()),
                    colors::white.withAlpha(0));
    Vec2 middle = kCaptionPixels / 2.0f;
    for (const BakedScenery::Caption& caption : captions) {
        // The row's full height, unless the caption is wider than six times its height: aspect 8
        // gives 384 / 8, or 48 pixels. The same sum in letter() sets the uvs and has to agree.
        const float height = std::min(kCaptionPixels.y, kCaptionPixels.x / caption.aspect);
        painter.text(caption.text, middle,
                     {.size = 0.9f * height, .maxWidth = 0.94f * height * caption.aspect});
        middle.y += kCaptionPixels.y;
    }
    return std::make_shared<Material>(
        Material{.name = "lettering",
                 .texture = std::make_shared<Texture>(painter.finish()),
                 .textureScale = 1.0f / Vec2(kCaptionPixels.x, middle.y - kCaptionPixels.y / 2),
                 .shading = Shading::Unlit,
                 .blending = Blending::Alpha});
}

} // namespace

SceneryCell& BakedScenery::cellAt(Vec3 point) {
    // A cell is centred on the origin, so that a small template fills only one.
    return cells[{int(std::floor(point.x / kCellSize + 0.5f)), int(std::floor(point.z / kCellSize + 0.5f))}];
}

// The layer is a pointer to a member, so one routine serves whichever mesh of the cell is wanted.
// Every triangle lands whole in the cell of its centre.
void BakedScenery::spread(const Mesh& mesh, Mesh SceneryCell::*layer) {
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
        Mesh& cell = cellAt(sum / 3.0f).*layer;
        for (std::uint32_t corner : corners) {
            // A vertex is copied the first time a cell needs it, and again if the triangles leave
            // that cell and come back, because just the latest copy is remembered.
            if (copies[corner].in != &cell) {
                copies[corner] = {&cell, std::uint32_t(cell.vertices.size())};
                Vertex& vertex = cell.vertices.emplace_back(mesh.vertices[corner]);
                vertex.uv = Vec2(vertex.position.x, vertex.position.z) / kGrainSize;
            }
            cell.indices.push_back(copies[corner].index);
        }
    }
}

Shape BakedScenery::letter(const Inscription& inscription) {
    const Caption caption{inscription.text, inscription.size.x / inscription.size.y};
    const auto row = std::ranges::find(captions, caption) - captions.begin();
    // A text that is already there with the same aspect shares its row. Otherwise row is the old
    // size, which becomes the index of the caption being added.
    if (row == std::ssize(captions))
        captions.push_back(caption);

    // The uvs are in pixels, since the height of the texture is not known yet.
    const Vec2 pixels =
        Vec2(caption.aspect, 1) * std::min(kCaptionPixels.y, kCaptionPixels.x / caption.aspect);
    Shape shape = panel({}, inscription.size, inscription.color);
    for (Vertex& vertex : shape.vertices)
        vertex.uv = kCaptionPixels * Vec2(0.5f, float(row) + 0.5f) + (vertex.uv - 0.5f) * pixels;
    return shape.place(inscription.pose);
}

void BakedScenery::finish() {
    for (auto& [key, cell] : cells) {
        // The corners are a snapshot, so a prop added to a batch after this would not be counted
        // in them. The fine batch has corners of its own, as it switches at a different distance.
        cell.bodyCorners = cornersAround({&cell.body, &cell.distant});
        cell.fineCorners = cornersAround({&cell.fine});
        for (Mesh* mesh : {&cell.ground, &cell.water, &cell.shadows})
            trim(*mesh);
    }
    for (auto& [tag, mesh] : solids)
        trim(mesh);
    if (!captions.empty())
        lettering = paintCaptions(captions);
    // Let go last: addBakedScenery() works from the cells, solids, triggers and lettering.
    shapes = {};
}

void addBakedScenery(Object parent, const std::shared_ptr<BakedScenery>& baked) {
    const Object looks = parent.addChild("scenery");
    // Made once and kept under this name, so that each scenery added to the world uses the same
    // five materials. Lettering is left out, since its texture belongs to one scenery.
    const auto materials = parent.world().assets().get("scenery", makeMaterials);
    for (auto& [key, cell] : baked->cells)
        addRenderers(looks, baked, cell, *materials);
    // One collider for each tag, over the mesh inside the collection. Surfaces tagged as reset go
    // to the sink layer and the others to layer 0, so collision with them can be decided
    // separately.
    for (const auto& [tag, mesh] : baked->solids)
        parent.addChild("scenery collider")
            .setTag(tag)
            .setLayer(tag == surface::reset ? kSinkLayer : 0)
            .add<MeshCollider>(MeshColliderSettings{.mesh = MeshPtr(baked, &mesh)});
    for (const BakedScenery::Trigger& trigger : baked->triggers)
        parent.addChild("scenery trigger")
            .setLocalPose(trigger.pose)
            .setTag(trigger.tag)
            .add<BoxCollider>(BoxColliderSettings{.size = trigger.size, .trigger = true});
}

} // namespace kickstand
