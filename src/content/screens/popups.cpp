/*
 * Builds what pops up over a screen: a line of text with a gold streak, a framed hint and a
 * loading overlay. The builders are handed on as named templates: four go into the bikespawn, and
 * the one for a record is returned to the caller. Each of them leaves a coinprefab or a timerr on
 * the root it builds.
 */
#include "content/screens/popups.h"

#include "content/screens/widgets.h"
#include "content/wiring/garage/garage_window.h"
#include "platform/world.h"
#include "riding/spawn/bike_spawn.h"
#include "riding/spawn/popups.h"
#include "shared/scenes.h"

namespace kickstand {

namespace {

/// Physics steps. A scene load ends the overlay sooner; a taxi stop relies on this.
constexpr float kOverlaySteps = 40;

/// The bike shop and the parking hall open behind the overlay, and are ready at once.
constexpr float kGarageOverlaySteps = 16;

/// Leaving a room takes four seconds, all of which the overlay covers.
constexpr float kRoomOverlaySteps = 250;

/// A gold line that fades out at both ends. Its colour is in the picture, because a popup's tint is white.
Texture goldStreak() {
    constexpr int kWidth = 64;
    Texture streak{.width = kWidth, .height = 1, .mipmapped = false};
    // Half a sine wave: alpha is 0 at x = 0, almost 1 at 31 and 32, and 0 again at 63. Dividing by
    // kWidth itself would leave the right end short of 0.
    for (int x = 0; x < kWidth; ++x)
        streak.pixels.emplace_back(theme::gold.withAlpha(std::sin(kPi * float(x) / (kWidth - 1))));
    return streak;
}

// Returns the component so that a caller can still set its fields, as newRecordTemplate does. The
// text is aligned to its bottom, so further lines go up and not into the streak.
coinprefab& buildMessage(Object root, std::string_view text, float fontSize, Color color) {
    root.add<Text>(TextSettings{.text = std::string(text),
                                .font = Font::Heading,
                                .fontSize = fontSize,
                                .color = color,
                                .verticalAlign = VerticalAlign::Bottom,
                                .lineHeight = 1.1f,
                                .shadow = theme::textShadow,
                                .outline = theme::textShadow.withAlpha(1)});
    addShape(root, "streak", {0, -16},
             {.size = {128, 5}, .sprite = {root.world().assets().get("gold streak", goldStreak)}});
    return root.add<coinprefab>();
}

void buildPopup(Object root) {
    buildMessage(root, "", 42, theme::text);
}

void buildHint(Object root) {
    root.setTag(kHintTag);
    // Touches pass through, so the hint takes no press from the buttons under it.
    root.add<Image>(ImageSettings{.size = {640, 168},
                                  .color = theme::window,
                                  .radius = theme::panelRadius,
                                  .border = 2,
                                  .borderColor = theme::accent,
                                  .blocksTouches = false});
    addLabel(root, "hint", "", {}, {.style = {Font::Heading, 32}, .size = {584, 128}, .wrap = true});
    root.add<timerr>();
}

void buildOverlay(Object root) {
    root.add<Image>(
        ImageSettings{.color = Color::hex(0x1b2232), .gradient = {0.4f, 0.4f, 0.4f}, .stretch = true});
    addLabel(root, "loading text", "", {0, -104},
             {.style = theme::title, .size = {960, 120}, .verticalAlign = VerticalAlign::Top});
    const Vec2 badge{0, 64};
    addShape(root, "ring", badge,
             {.size = Vec2(152), .color = theme::hairline, .fill = Fill::Radial, .arc = {.width = 8}});
    addShape(
        root, "arc", badge,
        {.size = Vec2(152), .color = theme::accent, .fill = Fill::Radial, .arc = {.sweep = 250, .width = 8}});
    addIcon(root, Icon::Bike, badge, 88);
    // The scene in which the overlay is built sets its time, not the one being loaded. Online ride
    // scenes get 250 steps, the garage 16 and the others 40.
    const int scene = root.world().sceneIndex();
    root.add<timerr>().timerrr = isOnlineRideScene(scene)      ? kRoomOverlaySteps
                                 : scene == SceneIndex::Garage ? kGarageOverlaySteps
                                                               : kOverlaySteps;
}

} // namespace

// Both overlays share one builder, so they look the same and differ only in the name of their
// template.
void setPopupTemplates(bikespawn& spawner) {
    spawner.coinprefab = {"coinprefab", buildPopup};
    spawner.coinprefab2 = {"coinprefab2", buildHint};
    spawner.loadingicon = {"loadingicon", buildOverlay};
    spawner.loadingicon2 = {"loadingicon2", buildOverlay};
}

Template newRecordTemplate() {
    return {"newrecordprefab",
            [](Object root) { buildMessage(root, "New record!", 56, theme::gold).isnewrecord = true; }};
}

} // namespace kickstand
