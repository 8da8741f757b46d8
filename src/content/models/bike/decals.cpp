/*
 * Draws the pictures that can take the place of a model's lettering. `decalMaterial` hands back
 * the model's own badge for number 0. For a higher number it takes a drawing function from a
 * table, runs it on a clear canvas and puts the result into a copy of the badge material. `Assets`
 * keeps that copy under the number alone, so models share it.
 */
#include "content/models/bike/decals.h"

#include "content/models/bike/catalogue.h"
#include "content/models/bike/materials.h"
#include "platform/core/assets.h"
#include "platform/kit/texture_kit.h"
#include "shared/keys.h"

namespace kickstand {
namespace {

// The same canvas as `paintBadge` uses, so that a decal keeps the proportions of the lettering it
// replaces.
constexpr Vec2 kSize{192, 64};
constexpr Color kInk = colors::white; ///< The bike's own graphic colour tints it.

void letter(Painter& painter, std::string_view text, float width = 176) {
    painter.text(text, kSize / 2.0f, {.size = 66, .maxWidth = width, .slant = 0.2f});
}

// The lean carries one end 16 pixels further, so the caller must leave room up to x + width + 16.
// The last speed line, 8 wide at 152, ends at 176 of the 192.
void slash(Painter& painter, float x, float width) {
    painter.polygon(std::vector<Vec2>{{x, 6}, {x + width, 6}, {x + width + 16, 58}, {x + 16, 58}}, kInk);
}

void flames(Painter& painter) {
    for (const Vec2& tip : {Vec2(140, 60), Vec2(190, 36), Vec2(150, 6)})
        painter.polygon(std::vector<Vec2>{{22, 16},
                                          {66, tip.y * 0.5f + 4},
                                          {tip.x - 52, tip.y * 0.8f - 2},
                                          tip,
                                          {tip.x - 60, tip.y * 0.8f + 12},
                                          {62, tip.y * 0.5f + 26},
                                          {22, 48}},
                        kInk);
    // Rounds off the root that the three tongues share, which is a straight edge from 16 to 48.
    painter.disc({22, 32}, 16, kInk);
}

void chequers(Painter& painter) {
    constexpr float kSquare = 18;
    // Even columns fill rows 0 and 2, odd ones row 1. Ten squares of 18 from 6 end at 186, inside
    // the canvas.
    for (int column = 0; column < 10; ++column)
        for (int row = column % 2; row < 3; row += 2)
            painter.rect({6 + kSquare * float(column), 5 + kSquare * float(row), kSquare, kSquare}, kInk);
}

void lightning(Painter& painter) {
    painter.polygon(std::vector<Vec2>{{4, 14}, {88, 32}, {80, 6}, {188, 50}, {106, 34}, {114, 60}}, kInk);
}

void stars(Painter& painter) {
    for (float x : {34.0f, 96.0f, 158.0f}) {
        std::vector<Vec2> corners;
        // Ten corners, 36 degrees apart, take turns at radius 29 and 12, which gives five points.
        for (int corner = 0; corner < 10; ++corner) {
            const float angle = radians(36 * float(corner));
            corners.push_back(Vec2(x, 30) +
                              Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 ? 12.0f : 29.0f));
        }
        painter.polygon(corners, kInk);
    }
}

void speedLines(Painter& painter) {
    for (int line = 0; line < 5; ++line)
        slash(painter, 8 + 36 * float(line), 28 - 5 * float(line));
}

void raceNumber(Painter& painter) {
    letter(painter, "07", 84);
    for (float x : {4.0f, 22.0f, 144.0f, 162.0f})
        slash(painter, x, 10);
}

// Decal n stands at n - 1, since 0 is the badge. A saved number changes its picture if the order
// changes, and a missing entry would leave a null pointer at the end.
constexpr void (*kDesigns[kDecalCount - 1])(Painter&) = {
    flames,
    chequers,
    lightning,
    stars,
    speedLines,
    raceNumber,
    [](Painter& painter) { letter(painter, "STUNT"); },
    [](Painter& painter) { letter(painter, "BRAAP!"); },
    [](Painter& painter) { letter(painter, "SISU"); },
};

} // namespace

std::string decalKey(int model) {
    return joined(model, "decal");
}

// `number` must lie between 0 and `kDecalCount` - 1, as it indexes the table directly.
MaterialPtr decalMaterial(Assets& assets, int model, int number) {
    MaterialPtr badge = bikeMaterials(assets, bikeModel(assets, model)).badge;
    if (number == 0)
        return badge;
    return assets.get(joined("decal ", number), [&] {
        Painter painter(int(kSize.x), int(kSize.y), kInk.withAlpha(0));
        kDesigns[number - 1](painter);
        // Starting from the badge keeps its gloss, its alpha blending and its decal flag, which do
        // not vary between models.
        Material decal = *badge;
        decal.name = "decal";
        decal.texture = std::make_shared<Texture>(painter.finish());
        return decal;
    });
}

} // namespace kickstand
