/*
 * Collects the materials that a stock bike is drawn with, and paints the textures that no file
 * supplies: the dial, the lettering and the ground shadow. `bikeMaterials` asks `Assets` for each
 * one under a key made from what it depends on, so bikes that agree on a colour, a badge or a dial
 * share it. `dialRange` settles both the dial's key and its figures.
 */
#include "content/models/bike/materials.h"

#include "content/models/bike/catalogue.h"
#include "content/models/bike/look.h"
#include "content/models/bike/paints.h"
#include "platform/core/assets.h"
#include "platform/kit/texture_kit.h"
#include "shared/keys.h"

namespace kickstand {
namespace {

// Zero is one of them, so there are four gaps between the figures.
constexpr int kDialFigures = 5;

Texture paintDial(int range) {
    const Color ink = Color::hex(0xf1f3f5);
    const Vec2 centre(64);
    Painter dial(128, 128, Color::hex(0x14161a));
    // The red band covers the last 15 hundredths of the sweep, from 0.35 to 0.5 counted from
    // straight up. On a dial to 80 it starts at 68.
    dial.arc(centre, 58, 7, kDialSweep * 0.35f, kDialSweep / 2, Color::hex(0xe5312b));

    constexpr int kTicksPerFigure = 4, kTicks = (kDialFigures - 1) * kTicksPerFigure;
    for (int tick = 0; tick <= kTicks; ++tick) {
        // Tick 0 lies at -125 degrees, tick 8 straight up and tick 16 at 125. The cast keeps the
        // fraction from being cut to a whole number.
        const float angle = radians(kDialSweep * (float(tick) / kTicks - 0.5f));
        const Vec2 out(std::sin(angle), std::cos(angle));
        const bool figured = tick % kTicksPerFigure == 0;
        dial.line(centre + out * (figured ? 51.0f : 55.0f), centre + out * 60.0f, figured ? 3.5f : 2, ink);
        // Multiplying before dividing keeps the figures exact: on a dial to 80, tick 4 reads 80 *
        // 4 / 16 = 20.
        if (figured)
            dial.text(joined(range * tick / kTicks), centre + out * 34.0f, {.size = 19, .color = ink});
    }
    return dial.finish();
}

/// White, so that the mesh can colour it.
Texture paintBadge(std::string_view lettering) {
    return Painter(192, 64, colors::white.withAlpha(0))
        .text(lettering, {96, 32}, {.size = 66, .maxWidth = 170, .slant = 0.2f})
        .finish();
}

/// Long, and still dark under both tyres.
Texture paintShadow() {
    return Painter(32, 64)
        .eachPixel([](Vec2 uv, Color) {
            // 0 in the middle and 1 at the border, on both axes. The lengthwise fade begins at
            // 0.55, which keeps the shadow full for over half the way to each end.
            const Vec2 fromMiddle = glm::abs(uv * 2.0f - 1.0f);
            return colors::white.withAlpha(
                smoothStep(1, 0.1f, length(Vec2(fromMiddle.x, inverseLerp(0.55f, 1, fromMiddle.y)))));
        })
        .finish();
}

} // namespace

// Leaves 20 above the stock speed and rounds up to a multiple of 40, so that each of the four gaps
// is a whole number of tens. A speed of 60 gives 119 / 40 * 40 = 80, and 61 gives 120.
int dialRange(const BikeModel& model) {
    constexpr int kStep = 10 * (kDialFigures - 1), kRoomForTuning = 20;
    return (model.speed + kRoomForTuning + kStep - 1) / kStep * kStep;
}

// The model must have its `look` set, since it is read at once.
BikeMaterials bikeMaterials(Assets& assets, const BikeModel& model) {
    const BikeColors& colors = model.look->colors;
    const std::string& lettering = model.look->badge;
    const int range = dialRange(model);
    return {
        .body = paintMaterial(assets, {"body", colors.body}),
        .accent = paintMaterial(assets, {"accent", colors.accent}),
        .frame = paintMaterial(assets, {"frame", colors.frame, 0.65f, 0.15f}),
        .hoop = paintMaterial(assets, {"rim", colors.hoop, 0.8f, 0.4f}),
        .spokes = paintMaterial(assets, {"rim", colors.spokes, 0.8f, 0.4f}),
        .matt = finishMaterial(assets, Finish::Matt),
        .gloss = finishMaterial(assets, Finish::Gloss),
        .satin = finishMaterial(assets, Finish::Satin),
        .chrome = finishMaterial(assets, Finish::Chrome),
        .lamp = finishMaterial(assets, Finish::Lamp),
        .glass = finishMaterial(assets, Finish::Glass),
        .badge = assets.get("bike badge " + lettering,
                            [&] {
                                return Material{.name = "badge",
                                                .texture = std::make_shared<Texture>(paintBadge(lettering)),
                                                .gloss = 0.6f,
                                                .blending = Blending::Alpha,
                                                .decal = true};
                            }),
        .dial = assets.get(joined("bike dial ", range),
                           [&] {
                               // Unlit, so the figures stay readable in the dark. Speeds from 21
                               // to 60 share the dial to 80.
                               return Material{.name = "dial",
                                               .texture = std::make_shared<Texture>(paintDial(range)),
                                               .shading = Shading::Unlit};
                           }),
        .shadow = assets.get("bike shadow", paintShadow),
    };
}

} // namespace kickstand
