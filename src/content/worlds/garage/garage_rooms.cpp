/*
 * Lays out the garage scene: environment, named markers, camera, rooms and lights. The camera
 * comes before the rooms because it carries the GarageView, whose fields addRooms() and
 * addLights() fill with the objects they make. The workshop is furnished at once, while the other
 * rooms start inactive with a Furnishing that can build them later. Positions hang on
 * kDisplayPlace and kPaintStand, so moving one of these takes its rooms along.
 */
#include "content/worlds/garage/garage_rooms.h"

#include "content/wiring/garage/garage_view.h"
#include "content/worlds/garage/furniture.h"
#include "content/worlds/garage/pictures.h"
#include "content/worlds/garage/room_models.h"
#include "content/worlds/kit/palette.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace kickstand {

namespace {

constexpr Vec3 kPivotHome{0, -4.8f, 40.31f};
constexpr Vec3 kDisplayPlace{0, -5.4f, 40.31f};
constexpr Vec3 kPaintStand{0, -4.8f, 55};

// Where the garage puts its copies.
constexpr Vec3 kFirstShopPlace{-10, 0.9f, 1}; ///< From the display place.
constexpr float kShopYaw = 135;
// Where a parked bike stands as seen from its marker. addRooms() subtracts it from the bay to find
// the marker.
constexpr Vec3 kParkedFromMarker{0, 0.1f, -1.6f};

constexpr Environment kIndoors{.zenith = Color::hex(0x4a5568),
                               .horizon = Color::hex(0xe6ddd2),
                               .skyAmbient = Color::hex(0x8a8c98),
                               .groundAmbient = Color::hex(0x7a7672),
                               .ceilingLamps = 1,
                               .shadowRange = 11};

Object addRoom(Object parent, std::string_view name, Vec3 position, RoomModel (*make)()) {
    const Object room = parent.addChild(name, position);
    parent.world().assets().get(name, make)->addTo(room);
    return room;
}

/// A room out of sight at first, made when the view first turns to it.
Object addHiddenRoom(Object parent, std::string_view name, Vec3 position, RoomModel (*make)()) {
    // Inactive from the start, and given only the name and the maker. The meshes are not made
    // until furnish() is called.
    const Object room = parent.addChild(name, position).setActive(false);
    room.add<Furnishing>(name, make);
    return room;
}

/// The dark patch where a bike stands, at every graphics level.
void addBikeShade(Object room, Vec3 position, float yaw, float strength = 1) {
    // Lifted 4 mm so that the patch doesn't flicker against the floor it lies on.
    room.addChild("shade", position + kUp * 0.004f)
        .setLocalEulerAngles({0, yaw, 0})
        .add<SpriteRenderer>(
            SpriteSettings{.texture = room.world().assets().get("bike shade", pictures::bikeShade),
                           .color = colors::white.withAlpha(strength),
                           .size = {1.1f, 2.2f}});
}

void addRooms(Scene& scene, GarageView& view) {
    const Object rooms = scene.create("garageparent");
    // The workshop and the showroom are sunk by the stage's height, which brings the top of the
    // stage level with the place where the bike stands. Within those rooms the shade therefore
    // lies at this height.
    const Vec3 stage = kUp * kStageHeight;

    view.workshop =
        addRoom(rooms.addChild("workshop"), "workshop interior", kDisplayPlace - stage, makeWorkshop);
    addBikeShade(view.workshop, stage, 90);

    view.showroom = addHiddenRoom(rooms, "showroom", kDisplayPlace + kFirstShopPlace - stage, makeShowroom);
    for (int i = 0; i < kPlinthCount; ++i)
        addBikeShade(view.showroom, stage + kRight * (i * kPlinthSpacing), kShopYaw);

    // Has no stage, so it isn't sunk. It shares the workshop's place, and the two would overlap if
    // both were shown.
    view.hall = addHiddenRoom(rooms, "parking hall", kDisplayPlace, makeParkingHall);
    for (int i = 0; i < kBayCount; ++i) {
        const Vec3 bay = kRight * (i * kBayWidth);
        // Markers belong to the scene and not to the hall, so they stay active while the hall is
        // hidden. Their names count from 1. The first is at z = 40.31 + 1.6 = 41.91.
        scene.create("garagespot" + std::to_string(i + 1), kDisplayPlace + bay - kParkedFromMarker);
        addBikeShade(view.hall, bay, 0, 0.4f); // faint enough to pass for a stain in an empty bay
    }

    view.booth = addHiddenRoom(scene.create("paint shop"), "paint booth", kPaintStand, makePaintBooth);
}

void addLights(Scene& scene, GarageView& view) {
    const Object key = scene.create("Directional Light").setEulerAngles({52, 40, 0});
    key.add<Light>(LightSettings{.color = Color::hex(0xfff0dc), .intensity = 1.3f});
    // Takes a world angle, so the key light's own turn isn't added to it, though turning the key
    // light later would carry it along.
    key.addChild("Fill Light")
        .setEulerAngles({15, -60, 0})
        .add<Light>(LightSettings{.color = Color::hex(0xbcd4ff), .intensity = 0.12f});

    view.studioLights = scene.create("studio lights");
    // Positions are relative to the studio lights object, so moving that one object moves both
    // lamps.
    const auto addLamp = [&](Vec3 position, Color color, float intensity) {
        view.studioLights.addChild("lamp", position)
            .add<Light>(
                LightSettings{.kind = LightKind::Point, .color = color, .intensity = intensity, .range = 6});
    };
    addLamp({-0.6f, 0.7f, -2.6f}, Color::hex(0xfff2e0), 0.5f);
    addLamp({1.6f, 1.3f, 1.8f}, Color::hex(0xa8ccff), 0.7f);
}

/// Held in view while a can of paint is being chosen.
void addSprayCan(Object camera) {
    Assets& assets = camera.world().assets();
    camera.addChild("spray can", {-0.2f, -0.33f, 0.75f})
        .setLocalEulerAngles({10, 0, -18})
        .setActive(false)
        .add<MeshRenderer>(assets.get("spray can", [] { return furniture::sprayCan(palette::signalOrange); }),
                           assets.get("spray can", [] { return Material{.gloss = 0.7f}; }));
}

} // namespace

void buildGarageRooms(Scene& scene) {
    scene.world().graphics().environment() = kIndoors;
    scene.create("renderplace", kDisplayPlace);
    scene.create("kauppamopot");
    const Object paintShopProps = scene.create("maalaamo");
    // No handle to these is kept here, so other code has to find them by name; a renamed one would
    // no longer be found.
    for (const char* name : {"paint props", "decal props", "can props"})
        paintShopProps.addChild(name);

    // The variable holds the child, not the pivot, so the spray can and the view go on the camera
    // itself.
    const Object camera = scene.create("camerapivot", kPivotHome).addChild("Main Camera");
    camera.add<Camera>(CameraSettings{.background = palette::rubber});
    addSprayCan(camera);

    auto& view = camera.add<GarageView>();
    view.stand = scene.create("maalauspaikka", kPaintStand);
    addRooms(scene, view);
    addLights(scene, view);
}

} // namespace kickstand
