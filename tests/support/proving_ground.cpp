/*
 * Builds a test world from the game's content, with flat asphalt as the ride scenes and a simple
 * course. choose writes a bike's stock stats to the preferences and start loads a scene, so a
 * choice must come before the start it is meant for.
 */
#include "support/proving_ground.h"

#include "content/game_content.h"
#include "content/models/bike/catalogue.h"
#include "content/worlds/ride_scene.h"
#include "platform/kit/mesh_kit.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

void buildAsphalt(Scene& scene) {
    constexpr int kTiles = 40;
    constexpr float kTile = 200;
    const MeshPtr sheet = scene.world().assets().get("proving ground", [] {
        Mesh mesh;
        // Two triangles a tile, with corners of their own. Tile 0 starts at (-20, 0, -20) * 200
        // and tile 1599 ends at (20, 0, 20) * 200, so the sheet runs from -4000 to 4000 both ways.
        for (int i = 0; i < kTiles * kTiles; ++i)
            for (Vec3 corner : {Vec3(0), kForward, Vec3(1, 0, 1), Vec3(0), Vec3(1, 0, 1), kRight}) {
                mesh.indices.push_back(std::uint32_t(mesh.vertices.size()));
                mesh.vertices.push_back(
                    {(Vec3(i % kTiles - kTiles / 2, 0, i / kTiles - kTiles / 2) + corner) * kTile});
            }
        return mesh;
    });
    scene.create("asphalt").setTag("Street").add<MeshCollider>(MeshColliderSettings{sheet});
    buildRide(scene, {.spawnPoints = {Vec3(0), Vec3(0, 0, 500), Vec3(0, 0, -500)}});
}

/// Two blocks that can turn to lava, and the finish at x = 60.
void buildCourse(Object root) {
    for (int block = 1; block <= 2; ++block) {
        const Object slab = root.addChild(joined("palikka", block), {20 * block, 0, 0}).setTag("Street");
        // The empty mesh shows nothing, but each slab gets a renderer with a material of its own.
        slab.add<MeshRenderer>(std::make_shared<Mesh>(), std::make_shared<Material>());
        // Boxes are centred on their object, so the slab rises only 0.02 above it.
        slab.add<BoxCollider>(BoxColliderSettings{.size = {4, 0.04f, 4}});
    }
    root.addChild("haastemaali", {60, 0, 0})
        .add<BoxCollider>(BoxColliderSettings{.size = {1, 8, 8}, .trigger = true});
}

Content provingContent() {
    // The game's content comes first, so that the scenes added after it take the place of its
    // rides.
    Content content = gameContent();
    for (int scene : {SceneIndex::Town, SceneIndex::DriftTrack, SceneIndex::WheelieTrack, SceneIndex::Course})
        content.addScene(scene, joined("proving ground ", scene), buildAsphalt);
    content.addTemplate({"haasterata3", buildCourse});
    return content;
}

} // namespace

ProvingGround::ProvingGround() : TestWorld(provingContent()) {
    // Gives a test that chooses nothing a complete set of stats.
    choose(1);
}

void ProvingGround::choose(int model) {
    const BikeModel& stock = bikeModel(assets(), model);
    prefs().setInt(keys::selectedModel, model);
    prefs().setInt(keys::statSpeed, stock.speed);
    prefs().setInt(keys::statAcceleration, stock.acceleration);
    prefs().setInt(keys::statWheelie, stock.wheelie);
    prefs().setInt(keys::statGrip, stock.grip);
}

void ProvingGround::start(int scene) {
    loadScene(scene);
    runSeconds(1.2f);
}

Object ProvingGround::addBlock(std::string_view tag, Vec3 foot, Vec3 size, bool trigger) {
    // Lifted by half its height, because a box is centred on its position: one 2 high with its
    // foot at 0 is placed at 1.
    const Object block = create("block", foot + kUp * size.y / 2.0f).setTag(tag);
    block.add<BoxCollider>(BoxColliderSettings{.size = size, .trigger = trigger});
    return block;
}

} // namespace kickstand
