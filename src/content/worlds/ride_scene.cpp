/*
 * Turns a bare world into one that can be ridden, adding light, camera, sounds, a floor that
 * catches falls, spawn points and the ride's screen. `buildRide` takes what differs between worlds
 * from its settings, which must hold at least one spawn point, since the first places both the
 * camera and the default spawn. Many objects get fixed names, by which room scenes later find and
 * extend them.
 */
#include "content/worlds/ride_scene.h"

#include "content/screens/online/online_screens.h"
#include "content/screens/popups.h"
#include "content/screens/ride/ride_screen.h"
#include "content/sounds/sound_objects.h"
#include "content/wiring/bike/first_bike.h"
#include "content/wiring/bike/second_bike.h"
#include "content/wiring/ride/ride_lens.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/world.h"
#include "riding/camera/bike_camera.h"
#include "riding/camera/gyro.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/scenes.h"

namespace kickstand {

namespace {

// Wide enough to lie under a whole world, and thick so that a fast fall does not skip through it.
constexpr Vec3 kResetZoneSize{60'000, 20, 60'000};
constexpr std::uint32_t kSceneryLayers = 1;

void addCamera(Scene& scene, Vec3 start) {
    const Object camera = scene.create("Main Camera", start);
    // The view starts along z in the tracks scene and a quarter turn from it elsewhere.
    camera.setEulerAngles({0, scene.world().sceneIndex() == SceneIndex::Tracks ? 0 : 90, 0});
    camera.add<Camera>();
    camera.add<AudioListener>();
    camera.add<gyro>();
    // The order counts: `addSharedTarget` takes the room arrow as child 1. All three start hidden.
    for (const char* name : {"view effects", "room arrow", "taxi arrow"})
        camera.addChild(name).setActive(false);

    BikeCamera& follow = camera.add<BikeCamera>();
    follow.smooth = 0.18f;
    follow.height2 = 0.16f;
    follow.distance2 = 0.08f;
    follow.lineOfSightMask = kSceneryLayers;
    camera.add<RideLens>();
}

void addSun(Scene& scene, const RideSettings& settings) {
    const Object sun = scene.create("Directional Light").setEulerAngles(settings.sunAngles);
    sun.add<Light>(LightSettings{.color = settings.sunColor, .intensity = 2});
    // Shines from the opposite side to the sun: with the sun at 30 degrees the fill is at 210. It
    // starts switched off.
    const Object fill = sun.addChild("fill light").setEulerAngles({35, settings.sunAngles.y + 180, 0});
    fill.setActive(false).add<Light>(
        LightSettings{.color = settings.environment.skyAmbient, .intensity = 0.1f});
}

void addSpawner(Scene& scene, const RideSettings& settings) {
    bikespawn& spawner = scene.create("bikespawn").add<bikespawn>();
    setPopupTemplates(spawner);
    for (std::size_t i = 0; i < settings.spawnPoints.size(); ++i)
        spawner.spawnpoints[i] = scene.create(joined("spawnpoint", i + 1), settings.spawnPoints[i]);
    // The first point serves as the nearest until another is chosen.
    spawner.nearestspawnpoint = spawner.spawnpoints[0];
    // An object of its own, so a room can move it without shifting the first spawn point.
    scene.create("spawnplace", settings.spawnPoints[0]);
}

} // namespace

void buildRide(Scene& scene, const RideSettings& settings) {
    scene.world().graphics().environment() = settings.environment;
    addCamera(scene, settings.spawnPoints[0]);
    addSun(scene, settings);

    addSoundPlayer(scene);
    addSoundPlayer(scene, "sound3");
    addTurboSound(scene);
    addMusic(scene);

    // Lowered by half its thickness, so its top is exactly at the reset height: for -5 the box
    // runs from -25 to -5.
    scene.create("reset zone", {0, settings.resetHeight - kResetZoneSize.y / 2, 0})
        .setTag("nollaus")
        .setLayer(kSinkLayer)
        .add<BoxCollider>(BoxColliderSettings{.size = kResetZoneSize});

    addSkidMarks(scene);
    // Where what breaks off a bike is left lying.
    scene.create("Bottom");
    scene.create("Bottom2");
    addSpawner(scene, settings);
    // The canvas is kept because the analytics are attached to it.
    const Object canvas = buildRideScreen(scene);
    addGameScenario(scene);
    addAnalytics(canvas);
}

} // namespace kickstand
