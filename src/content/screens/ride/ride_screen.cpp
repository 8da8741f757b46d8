/*
 * Assembles the canvas of a ride from its sections and wires the controls to the instruments.
 * `RideControls` and `RideInstruments` are created before the sections that take them by
 * reference, and the gauges are reset through `onBikeGone`. The coin and trick texts hang on the
 * canvas rather than on `riding`, so putting `riding` away leaves them showing.
 */
#include "content/screens/ride/ride_screen.h"

#include "content/screens/ride/sections.h"
#include "content/screens/widgets.h"
#include "content/wiring/ride/ride_display.h"

namespace kickstand {

namespace {

/// The bike chooses the trick text's font size, 22 to 44, for a smaller canvas than this one.
constexpr float kTrickTextScale = 1.7f;

// Both pills sit at the same spot and start inactive, so neither shows until it is activated.
void addWarning(Object canvas, std::string_view name, std::string_view text, float width, Color color) {
    const Object pill =
        addShape(
            canvas, name, {0, 96},
            {.size = {width, 48}, .color = theme::panel, .radius = kRound, .border = 2, .borderColor = color})
            .object();
    addIcon(pill, Icon::Warning, {32 - width / 2, 1}, 28, color);
    addLabel(pill, "warning", text, {18, 0}, {.style = {Font::Heading, 26}, .size = {width - 80, 40}});
    pill.setActive(false);
}

} // namespace

Object buildRideScreen(Scene& scene) {
    const Object canvas = Canvas::create(scene);
    addWarning(canvas, "steep warning", "Too steep!", 216, theme::bad);
    addWarning(canvas, "speed warning", "Too fast for a wheelie", 344, theme::gold);

    const Object riding = addGroup(canvas, "riding");
    auto& controls = riding.add<RideControls>();
    auto& instruments = riding.add<RideInstruments>();
    instruments.controls = controls;
    controls.onBikeGone.add(instruments, &RideInstruments::resetGauges);
    addInstruments(riding, instruments);
    addRideButtons(riding, controls, instruments);
    addRideMenu(canvas, riding, controls);
    // Must follow the menu and the controls: it finds `gamemenu` and `riding` by name and takes
    // `RideControls` from the latter.
    addRideVideos(canvas);

    // These stay bright over the menu: the coins just won, and how far the rider flew.
    instruments.coins =
        addCoinBadge(addAnchored(canvas, "wallet", edge::topRight, {-120, -48}), "coins", {}, 192);
    instruments.trick =
        addLabel(addAnchored(canvas, "trick", edge::top, {0, -140}), "current wheelie", "", {},
                 {.style = {Font::Heading, 24}, .verticalAlign = VerticalAlign::Bottom, .overScene = true});
    instruments.trick->object().setLocalScale(Vec3(kTrickTextScale));
    return canvas;
}

} // namespace kickstand
