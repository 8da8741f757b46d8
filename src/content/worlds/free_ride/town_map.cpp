// The map is a picture of the town on a layer of its own, so its camera has two triangles to draw.
#include "content/screens/widgets.h"
#include "content/worlds/free_ride/sections.h"
#include "content/worlds/kit/terrain.h"
#include "content/worlds/town/town.h"
#include "content/worlds/town/town_plan.h"
#include "modes/props/guides.h"
#include "modes/taxi.h"
#include "platform/kit/texture_kit.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"
#include "shared/layers.h"

namespace kickstand::free_ride {
namespace {

// Covers x from -640 to 640 and z from -288 to 736. At kPixelsPerMetre the painting is 960 x 768
// pixels.
constexpr Rect kSheet{-640, -288, 1280, 1024}; ///< Metres.
constexpr float kPixelsPerMetre = 0.75f;
constexpr float kCameraHeight = 100;
// Canvas units on screen, unlike kMapPixels, which is the resolution of the texture shown there.
constexpr float kMapSize = 176;
constexpr int kMapPixels = 256;

constexpr Color kLand = Color::hex(0x27392f), kWater = Color::hex(0x1f4a73), kPaving = Color::hex(0x59626f),
                kStreet = Color::hex(0xcfd5de);

// Takes map coordinates, x and z in metres, to pixels from the sheet's corner: the world's origin
// lands on (480, 216).
Vec2 onSheet(Vec2 place) {
    return (place - Vec2(kSheet.x, kSheet.y)) * kPixelsPerMetre;
}

Texture paintMap(const StreetPlan& plan, const Terrain& land) {
    const Vec2 metres{kSheet.width, kSheet.height}, pixels = metres * kPixelsPerMetre;
    Painter painter(int(pixels.x), int(pixels.y), kLand);
    // Visits the whole picture, so it has to run first; paving and then streets are painted over
    // it.
    painter.eachPixel([&](Vec2 uv, Color dry) {
        const Vec2 place = Vec2(kSheet.x, kSheet.y) + uv * metres;
        // North of z = 0 ground stays land however low it lies. South of it the colour blends from
        // land at a height of -0.7 to water at -1.1, with an even mix at -0.9.
        return place.y > 0 ? dry : lerp(kWater, dry, smoothStep(-1.1f, -0.7f, land.at(place).y));
    });
    for (const Rect& area : {town::kCarPark, town::kSquare, town::kPetrolStation}) {
        const Vec2 corner = onSheet({area.x, area.y});
        painter.rect({corner.x, corner.y, area.width * kPixelsPerMetre, area.height * kPixelsPerMetre},
                     kPaving, 3);
    }
    for (const Street& street : plan.streets()) {
        const std::vector<Station> stations = street.line.stations(40);
        // Joins each station to the one before, so starting at 1 also leaves a line with fewer
        // than two stations undrawn.
        for (std::size_t i = 1; i < stations.size(); ++i)
            painter.line(onSheet(onMap(stations[i - 1].position)), onSheet(onMap(stations[i].position)),
                         street.style.width * kPixelsPerMetre, kStreet);
    }
    return painter.finish();
}

void addSheet(Scene& scene) {
    Assets& assets = scene.world().assets();
    // Picture and material are passed to the assets as makers, so the painting is done when the
    // assets call for it and not here.
    const auto paper = [&] {
        const auto picture = [&] { return paintMap(*town::streetPlan(assets), *town::land(assets)); };
        return Material{.texture = assets.get("town map", picture), .shading = Shading::Unlit};
    };
    // A plane is centred on its object, so it is placed at the rectangle's centre, (0, 224). A
    // spot on the sheet then lies at the same x and z as in the world, which MapPins relies on.
    scene.create("map sheet", atHeight(kSheet.centre()))
        .setLayer(kMapLayer)
        .add<MeshRenderer>(assets.get("town map",
                                      [] {
                                          return plane({kSheet.width, kSheet.height});
                                      }),
                           assets.get("town map", paper))
        .castsShadow = false;
    // Without this the main camera would show the sheet lying in the town.
    scene.find("Main Camera").get<Camera>().layerMask &= ~layerBit(kMapLayer);
}

/// Turns the map so that ahead is up, and pins things on it. What lies beyond its rim waits there.
class MapPins : public Behaviour {
public:
    // addMap must fill these in before the first lateUpdate, which uses them untested.
    Object police, taxi, goal;

    void lateUpdate() override {
        // Pitch 90 looks straight down and the yaw follows the rider's view. It comes before the
        // pins because pin() converts through this object's pose, and would otherwise use the last
        // frame's heading.
        object().setEulerAngles({90, headingOf(find("Main Camera").forward()), 0});
        const taxiplace& stand = find<taxiplace>("taxiplace");
        pin(police, find("policecar").position());
        // The taxi and goal pins take turns: the stand shows until a passenger is aboard, then the
        // destination does.
        pin(taxi.setActive(!stand.kyydissa), stand.object().position());
        pin(goal.setActive(stand.kyydissa), stand.taxigoal.position());
    }

private:
    void pin(Object marker, Vec3 place) const {
        constexpr float kRim = kMapSize / 2;
        // orthographicSize is half the height in view, in metres, and is read anew so that pins
        // follow the zoom. At size 100 a place 50 m to the right lands at 50 * 88 / 100 = 44.
        const Vec2 at =
            Vec2(object().inverseTransformPoint(place)) * (kRim / object().get<Camera>().orthographicSize);
        // Inside the rim the factor is 1; a pin at 176 is scaled by 88 / 176 back to 88. Taking
        // the larger of length and rim also avoids dividing by zero for a place right under the
        // camera.
        marker.setLocalPosition({at * (kRim / glm::max(length(at), kRim)), 0});
    }
};

Object addPin(Object map, std::string_view name, Icon icon, Color color) {
    // The disc is returned with the icon as its child, so moving or hiding it takes the icon
    // along.
    const Object pin =
        addShape(
            map, name, {},
            {.size = Vec2(28), .color = color, .radius = kRound, .border = 2, .borderColor = theme::window})
            .object();
    addIcon(pin, icon, {}, 18, theme::window);
    return pin;
}

Texture riderPointer() {
    // The smaller accent shape is painted over the white one and leaves a white edge that stands
    // out on the map.
    return Painter(64, 64, colors::white.withAlpha(0))
        .polygon({{32, 63}, {4, 1}, {32, 13}, {60, 1}}, colors::white)
        .polygon({{32, 52}, {13, 10}, {32, 19}, {51, 10}}, theme::accent)
        .finish();
}

} // namespace

void addMap(Scene& scene) {
    addSheet(scene);
    // MapPins turns this object but does not move it; nuoliseuraa gets the main camera as its
    // kohde.
    const Object eye = scene.create("mapcamera", kUp * kCameraHeight);
    eye.add<nuoliseuraa>().kohde = scene.find("Main Camera");
    // Sees the map layer alone. The background is the painted land colour, so the sheet's edge
    // does not show where land meets it.
    const Camera& camera =
        eye.add<Camera>(CameraSettings{.orthographic = true,
                                       .orthographicSize = zoommap::kNearView,
                                       .layerMask = layerBit(kMapLayer),
                                       .background = kLand,
                                       .target = makeRenderTexture(kMapPixels, kMapPixels)});

    // Right of the gear pad below it, which a screen as high as the canvas brings up to its height.
    const Object map = addAnchored(scene.find("riding"), "map", edge::topLeft, {216, -264});
    map.add<RawImage>(RawImageSettings{.size = Vec2(kMapSize), .texture = camera.target, .radius = kRound});
    // The ring is 4 units larger than the map, 2 on either side, and so covers the edge of the
    // round picture.
    addShape(map, "rim", {},
             {.size = Vec2(kMapSize + 4), .color = theme::window, .fill = Fill::Radial, .arc = {.width = 4}});
    addIcon(map, Icon::Zoom, {0, 22 - kMapSize / 2}, 22, theme::mutedText);
    Button& zoom = map.add<Button>(ButtonSettings{.keys = {Key::Tab}});
    zoom.onClick.add(map.add<zoommap>(), &zoommap::zoomnow);

    // Has to be on the camera's object, since it turns that object and reads its Camera. The pins
    // are children of the map instead, so their positions are canvas units from its centre.
    MapPins& pins = eye.add<MapPins>();
    pins.taxi = addPin(map, "taxi pin", Icon::Taxi, theme::gold);
    pins.goal = addPin(map, "goal pin", Icon::Flag, theme::good);
    pins.police = addPin(map, "police pin", Icon::Police, theme::cool);
    // Not handed to MapPins: it stays in the middle pointing up while the map turns beneath it.
    addShape(map, "rider pin", {},
             {.size = Vec2(22), .sprite = {scene.world().assets().get("rider pin", riderPointer)}});
}

} // namespace kickstand::free_ride
