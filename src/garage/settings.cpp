/*
 * Applies the graphics level and the riding-button layout to the scene, and saves both in the
 * preferences. A new graphics level is written first and then read back by the delayed
 * `findparts`, so the start of a scene and a press of the button share one path. The layout lives
 * in `layout`, and `placeButtons` moves the buttons onto named anchors, again after a change of
 * screen size.
 */
#include "garage/settings.h"

#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "shared/keys.h"
#include "shared/scenes.h"

namespace kickstand {

namespace {

constexpr float kNearClip = 0.1f;
constexpr float kApplyDelay = 0.3f;
constexpr float kShadowStrength = 0.85f;
constexpr int kOnlineTrafficRoad = 11;

struct GraphicsLevel {
    std::string_view caption;
    Quality quality;
    float farClip;
    float farClipInTraffic;
    float sunIntensity;
};

// The index is the stored number, so the order of the rows is part of the saved data. `knownLevel`
// has to grow with the table: with a fourth row, `change` would save 3, and `findparts` would
// apply it as Low.
constexpr GraphicsLevel kLevels[] = {
    {"Graphics:\nLow", Quality::Low, 150, 99, 2},
    {"Graphics:\nHigh", Quality::High, 252, 155, 1.3f},
    {"Graphics:\nUltra", Quality::Ultra, 555, 255, 1.3f},
};

/// A stored number that names no level counts as Low.
int knownLevel(int stored) {
    return stored == 1 || stored == 2 ? stored : 0;
}

struct ButtonPlaces {
    std::string_view button;
    std::string_view anchors[2]; ///< By layout.
};

// Two buttons can share an anchor across the layouts: "accelplace2" holds Leanback in layout 0 and
// Accel in layout 1.
constexpr ButtonPlaces kButtonPlaces[] = {
    {"Brake", {"accelplace1a", "accelplace2a"}},       {"clutch", {"accelplace2a", "accelplace2b"}},
    {"Accel", {"accelplace1", "accelplace2"}},         {"Leanback", {"accelplace2", "accelplace1"}},
    {"Leanforward", {"accelplace2b", "accelplace1a"}},
};

} // namespace

void shadowsettings::start() {
    find<Camera>("Main Camera").nearClip = kNearClip;
    if (!prefs().has(keys::graphicsLevel))
        prefs().setInt(keys::graphicsLevel, 0);
    send("findparts");
}

Operations shadowsettings::operations() const {
    static constexpr Operation table[] = {operation<&shadowsettings::findparts>("findparts")};
    return table;
}

void shadowsettings::change() {
    // Ultra wraps to Low, as (2 + 1) % 3 is 0. An unknown 9 counts as 0 and steps to 1.
    shadowison = (knownLevel(shadowison) + 1) % int(std::size(kLevels));
    find<Text>("graphicstext").setText(kLevels[shadowison].caption);
    // Saved before the send, because `findparts` takes the level from the preferences and not from
    // the member.
    prefs().setInt(keys::graphicsLevel, shadowison);
    send("findparts");
}

Sequence shadowsettings::findparts() {
    co_await wait(kApplyDelay);
    shadowison = prefs().getInt(keys::graphicsLevel);
    const GraphicsLevel& level = kLevels[knownLevel(shadowison)];
    const bool castShadows = level.quality == Quality::Ultra;
    const bool inTraffic = sceneIndex() == SceneIndex::TrafficRoad || sceneIndex() == kOnlineTrafficRoad;

    // The menu may have closed in the meantime; its caption was set when the level was chosen.
    if (Text* caption = tryFind<Text>("graphicstext"))
        caption->setText(level.caption);
    world().graphics().setQuality(level.quality);

    Light& sun = find<Light>("Directional Light");
    sun.shadows = castShadows ? Shadows::Soft : Shadows::None;
    sun.shadowStrength = kShadowStrength;
    sun.object().child(0).setActive(level.quality != Quality::Low);
    sun.intensity = level.sunIntensity;
    find<Camera>("Main Camera").farClip = inTraffic ? level.farClipInTraffic : level.farClip;

    // The blobs stand in for real shadows, so they show on Low and High, and on no level while
    // this behaviour is disabled.
    for (Object blob : findTagged("varjo"))
        blob.get<SpriteRenderer>().setEnabled(!castShadows && enabled());
}

void layoutsettings::start() {
    layout = prefs().getInt(keys::buttonLayout);
    placedFor_ = world().screenSize();
    // Layout 0 leaves the buttons where the scene has them until the screen size changes.
    if (layout == 1)
        placeButtons();
}

void layoutsettings::update() {
    // The buttons hold copied positions, so they are placed anew for a new size. `placeButtons`
    // notes that size, which ends the repeat.
    if (placedFor_ != world().screenSize())
        placeButtons();
}

void layoutsettings::changesettingss() {
    if (layout == 0 || layout == 1) {
        layout = 1 - layout;
        placeButtons();
    }
    prefs().setInt(keys::buttonLayout, layout);
}

void layoutsettings::placeButtons() {
    const bool swapped = layout == 1;
    placedFor_ = world().screenSize();
    object().child(0).get<Text>().setText(swapped ? "Buttons:2" : "Buttons:1");
    for (const ButtonPlaces& places : kButtonPlaces)
        find(places.button).setPosition(find(places.anchors[swapped]).position());
}

} // namespace kickstand
