/*
 * Builds the riding gauges: a round dial with rev scale, needle, speed and gear, a pitch bar, and
 * a clock. The parts of the dial and the bar that change are stored in RideInstruments. Scale,
 * ticks and needle are all placed by their share of the rev scale, from 0 at rest to 1 at the top,
 * through kDialStart and kDialSweep, which keeps them in line.
 */
#include "content/screens/ride/sections.h"
#include "content/screens/widgets.h"
#include "content/wiring/ride/ride_display.h"

namespace kickstand {

namespace {

constexpr float kDialSize = 184;
constexpr float kScaleSize = kDialSize - 20;
constexpr float kScaleWidth = 10;
// The needle's angles count anticlockwise and the arcs clockwise, hence the change of sign.
constexpr float kDialStart = -RideInstruments::kNeedleAtRest; // clockwise from the top
constexpr float kDialSweep = RideInstruments::kNeedleAtRest - RideInstruments::kNeedleAtTop;
// Falls on tick 10 of 12, one of the long ones.
constexpr float kRedlineFrom = 5.0f / 6;
constexpr int kTicks = 12;

constexpr float kLoopOverPitch = 100; // degrees
constexpr float kScrapePitch = 80;

/// A stretch of the rev scale, in shares of it.
Image& addScale(Object dial, std::string_view name, float from, float to, Color color) {
    return addShape(dial, name, {},
                    {.size = Vec2(kScaleSize),
                     .color = color,
                     .fill = Fill::Radial,
                     .arc = {kDialStart + kDialSweep * from, kDialSweep * (to - from), kScaleWidth}});
}

/// A stroke across the rim, on an arm that turns about the middle of the dial.
Object addRadialMark(Object dial, std::string_view name, float share, float radius, Vec2 size, Color color) {
    // Share 0 turns the arm to kNeedleAtRest. Share 1 takes the whole sweep off that, which leaves
    // kNeedleAtTop.
    const Object arm = addGroup(dial, name).setLocalEulerAngles({0, 0, -kDialStart - kDialSweep * share});
    addShape(arm, "stroke", {0, radius}, {.size = size, .color = color});
    return arm;
}

void addDial(Object riding, RideInstruments& instruments) {
    const Object dial = addAnchored(riding, "dial", edge::topRight, {-120, -176});
    addShape(dial, "face", {},
             {.size = Vec2(kDialSize),
              .color = theme::panel.withAlpha(0.72f),
              .radius = kRound,
              .border = 1.5f,
              .borderColor = theme::hairline});
    addScale(dial, "scale", 0, kRedlineFrom, colors::white.withAlpha(0.18f));
    addScale(dial, "redline", kRedlineFrom, 1, theme::accent.withAlpha(0.75f));
    // Laid over both stretches and as long as the two together, so its fill is the share of the
    // whole scale. It starts empty.
    instruments.revs = addScale(dial, "Tachometer", 0, 1, colors::white);
    instruments.revs->fillAmount = 0;
    // Runs up to and including kTicks, since 12 steps need 13 marks.
    for (int tick = 0; tick <= kTicks; ++tick)
        addRadialMark(dial, "tick", float(tick) / kTicks, 64, {2, tick % 2 == 0 ? 8 : 4}, theme::mutedText);
    // What is kept is the arm: turning it swings the stroke round the dial, while turning the
    // stroke would only spin it on the spot.
    instruments.needle = addRadialMark(dial, "tachoo", 0, 73, {5, 30}, theme::accent);

    instruments.speed =
        addLabel(dial, "Speed", "0", {0, 6}, {.style = {Font::Heading, 62}, .size = {104, 64}});
    addLabel(dial, "unit", "KM/H", {0, -32}, {.style = theme::tag});
    const Object gearBadge =
        addShape(
            dial, "gear badge", {56, -56},
            {.size = Vec2(52), .color = theme::accent, .radius = kRound, .gradient = {0.86f, 0.8f, 0.8f}})
            .object();
    instruments.gear = addLabel(gearBadge, "Gear", "N", {}, {.style = {Font::Heading, 36}});
}

/// The pitch climbs towards the wheelie bar at its right end, whose colour tells how much of it is left.
void addPitchGauge(Object riding, RideInstruments& instruments) {
    constexpr Vec2 kBar{248, 12};
    // The outer group is held to the screen's edge. The inner one is kept as pitchGauge, so it can
    // be moved or hidden without touching the anchor.
    const Object gauge = addGroup(addAnchored(riding, "pitch place", edge::top, {0, -172}), "pitch gauge");
    addShape(gauge, "back", {},
             {.size = {304, 28}, .color = theme::panel.withAlpha(0.72f), .radius = kRound});
    instruments.pitch = addStatBar(gauge, "wheelieslider", {-20, 0}, kBar, kLoopOverPitch, theme::gold);
    // The bar runs from -144 to 104. 80 of 100 degrees is 0.8 of it, so the mark stands at -20 +
    // 248 * 0.3 = 54.4.
    addShape(gauge, "scrape mark", {-20 + kBar.x * (kScrapePitch / kLoopOverPitch - 0.5f), 0},
             {.size = {3, 20}, .radius = kRound});
    // Runs from 110, 6 past the bar's end, to 144, as far from the middle as the bar's left end.
    instruments.wheelieBar =
        addShape(gauge, "Fillrauta", {127, 0}, {.size = {34, kBar.y}, .color = theme::bad, .radius = kRound});
    instruments.pitchGauge = gauge;
}

} // namespace

void addInstruments(Object riding, RideInstruments& instruments) {
    addDial(riding, instruments);
    addPitchGauge(riding, instruments);
    addLabel(addAnchored(riding, "clock", edge::top, {0, -32}), "timeattacktext", "", {},
             {.style = {Font::Heading, 36}, .verticalAlign = VerticalAlign::Top, .overScene = true});
}

} // namespace kickstand
