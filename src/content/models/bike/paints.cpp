/*
 * Holds the two lists of colours on offer and turns paints and bare finishes into materials. The
 * lists are handed out as views of constant tables. `paintMaterial` and `finishMaterial` build a
 * key from their input and let `Assets` make the material under it, so equal requests lead to the
 * same one.
 */
#include "content/models/bike/paints.h"

#include "platform/core/assets.h"

#include <fmt/core.h>

namespace kickstand {
namespace {

// Position is identity here: number 3, "Midnight", is at index 2, so an entry put in the middle
// would renumber those after it. Where gloss and metal are left out, `Paint` supplies 0.8 and 0.
constexpr Paint kPaintMenu[] = {
    {"Factory", Color::hex(0x9a9ea3), 0.2f},
    {"Snow", Color::hex(0xf4f5f7)},
    {"Midnight", Color::hex(0x17181c)},
    {"Racing red", Color::hex(0xdc1f26)},
    {"Rowan", Color::hex(0xff6a13)},
    {"Buttercup", Color::hex(0xffcb1f)},
    {"Lime", Color::hex(0xa8e61d)},
    {"Meadow", Color::hex(0x1fa84a)},
    {"Spruce", Color::hex(0x12513a)},
    {"Mint", Color::hex(0x8fd6c4)},
    {"Lagoon", Color::hex(0x12b0b8)},
    {"Sky", Color::hex(0x4fb2f5)},
    {"Lake", Color::hex(0x1752d6)},
    {"Navy", Color::hex(0x15245c)},
    {"Lupin", Color::hex(0x7b2fd0)},
    {"Fireweed", Color::hex(0xff4f9a)},
    {"Cream", Color::hex(0xf1e4c3)},
    {"Matt black", Color::hex(0x26282c), 0.15f},
    {"Matt olive", Color::hex(0x5f6b3a), 0.15f},
    {"Candy cherry", Color::hex(0xb3102e), 0.9f, 0.5f},
    {"Candy blue", Color::hex(0x1f6ff0), 0.9f, 0.5f},
    {"Copper", Color::hex(0xd9804a), 0.85f, 0.8f},
    {"Gold", Color::hex(0xf0be45), 0.9f, 0.85f},
    {"Chrome", Color::hex(0xe8ecf0), 1, 1},
};

// The six plain colours must stay in front, because the dearer ones are told by their number,
// beginning with "Neon orange" as the seventh. "Chrome" and "Gold" match the paint menu in name
// and values, so both lists share those two materials, while "White" and "Snow" differ in name and
// stay apart.
constexpr Paint kColourShop[] = {
    {"White", Color::hex(0xf4f5f7)},
    {"Black", Color::hex(0x17181c)},
    {"Red", Color::hex(0xdc1f26)},
    {"Blue", Color::hex(0x1752d6)},
    {"Green", Color::hex(0x1fa84a)},
    {"Yellow", Color::hex(0xffcb1f)},
    {"Neon orange", Color::hex(0xff5a00), 0.9f},
    {"Neon pink", Color::hex(0xff2d95), 0.9f},
    {"Candy violet", Color::hex(0x8a3df0), 0.9f, 0.5f},
    {"Chrome", Color::hex(0xe8ecf0), 1, 1},
    {"Gold", Color::hex(0xf0be45), 0.9f, 0.85f},
};

// There is no default case, so that a compiler can warn when a new finish is not handled.
Material makeFinish(Finish finish) {
    switch (finish) {
    case Finish::Matt: return {.name = "bike matt", .gloss = 0.15f};
    case Finish::Gloss: return {.name = "bike gloss", .gloss = 0.75f};
    case Finish::Satin: return {.name = "bike satin", .gloss = 0.65f, .metal = 0.45f};
    case Finish::Chrome: return {.name = "bike chrome", .gloss = 0.95f, .metal = 0.9f};
    case Finish::Lamp: return {.name = "bike lamp", .shading = Shading::Unlit};
    case Finish::Glass:
        // Two-sided, so that a single sheet of glass can be seen from behind as well.
        return {.name = "bike glass", .gloss = 0.9f, .blending = Blending::Alpha, .twoSided = true};
    }
    // Reached by a value outside the enum's list, which gets a plain default material.
    return {};
}

} // namespace

std::span<const Paint> paintMenuPaints() {
    return kPaintMenu;
}

std::span<const Paint> colourShopPaints() {
    return kColourShop;
}

MaterialPtr paintMaterial(Assets& assets, const Paint& paint) {
    // The key is built from the colour in whole steps, as integers, and from every other field
    // that goes into the material. A field added to `Paint` has to join it, or paints that differ
    // there would share a material.
    const Color32 color = paint.color;
    const std::string key = fmt::format("paint {} {} {} {} {} {}", paint.name, color.r, color.g, color.b,
                                        paint.gloss, paint.metal);
    return assets.get(key, [&] {
        // The name is a view in `Paint`, so the material takes its own copy.
        return Material{.name = std::string(paint.name),
                        .color = paint.color,
                        .gloss = paint.gloss,
                        .metal = paint.metal};
    });
}

// Keeps the order of `paints`, so paint number n is at n - 1 in the result too.
std::vector<MaterialPtr> paintMaterials(Assets& assets, std::span<const Paint> paints) {
    std::vector<MaterialPtr> materials;
    for (const Paint& paint : paints)
        materials.push_back(paintMaterial(assets, paint));
    return materials;
}

MaterialPtr finishMaterial(Assets& assets, Finish finish) {
    return assets.get(fmt::format("bike finish {}", int(finish)), [finish] { return makeFinish(finish); });
}

} // namespace kickstand
