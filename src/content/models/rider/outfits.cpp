/*
 * Turns outfit numbers into materials by painting small textures from tables of colours. A
 * material function looks up its entry and hands the assets a key and a painting function; the
 * sample functions read the same tables without painting. Clothes and helmets share paintLivery,
 * which draws through Wrap in the units of one patch, so a pattern fits a trunk, a sleeve or a
 * shell alike. Later strokes cover earlier ones, so the order of calls is part of each design.
 */
#include "content/models/rider/outfits.h"

#include "content/models/rider/body_mesh.h"
#include "content/models/rider/helmet_mesh.h"
#include "platform/core/assets.h"
#include "platform/kit/texture_kit.h"
#include "shared/stored.h"

namespace kickstand {

namespace {

enum class Pattern { Panels, Stripes, Chevron, Bands, Chequer, Flames, Camouflage, Plain };

struct Livery {
    std::string_view name;
    Pattern pattern;
    std::uint32_t ground, figure, trim;
};

struct Clothes {
    Livery jacket;
    std::string_view number; ///< On the back.
    std::uint32_t trousers, gloves, boots;
};

struct Visor {
    std::string_view name;
    std::uint32_t bottom, top;
};

constexpr std::uint32_t kBlack = 0x2b2d33;
constexpr std::uint32_t kWhite = 0xf1efe8;

// An entry's place is its outfit number. The size is fixed by kClothesCount, so raising the count
// without adding a row leaves an entry with no name and colours of 0.
constexpr Clothes kClothes[kClothesCount] = {
    {{"Street", Pattern::Panels, 0x363b47, 0xff6a1f, kWhite}, "", 0x3f5c86, 0x555a66, kBlack},
    {{"Racer", Pattern::Chevron, 0xd42a2a, kWhite, kBlack}, "7", 0xd42a2a, kWhite, kWhite},
    {{"Fjord", Pattern::Stripes, 0x1f62c9, kWhite, 0xffd23c}, "", 0x1d2c4f, 0x1d2c4f, kBlack},
    {{"Motocross", Pattern::Bands, 0x8fd628, kBlack, kWhite}, "52", kBlack, 0x8fd628, kWhite},
    {{"Café", Pattern::Chequer, 0x6b4226, kWhite, 0xd9a441}, "", 0x2f3d55, 0xa8743f, 0x4a2e1b},
    {{"Inferno", Pattern::Flames, kBlack, 0xff5a14, 0xffc93c}, "", kBlack, kBlack, kBlack},
    {{"Ranger", Pattern::Camouflage, 0x6b7545, 0x39452b, 0xb3a57a}, "", 0x4d5638, 0x8a7a55, 0x4a3a28},
    {{"Candy", Pattern::Chevron, kWhite, 0xf0449a, 0x27c6d9}, "23", 0x4b2f7d, 0xf0449a, kWhite},
};

constexpr Livery kHelmets[kHelmetCount] = {
    {"Street", Pattern::Stripes, kWhite, 0xff6a1f, kBlack},
    {"Racer", Pattern::Chevron, 0xd42a2a, kWhite, kBlack},
    {"Fjord", Pattern::Panels, 0x1f62c9, kWhite, 0xffd23c},
    {"Motocross", Pattern::Bands, 0x8fd628, kBlack, kWhite},
    {"Café", Pattern::Chequer, 0xe9dcb8, kWhite, 0xb3372b},
    {"Inferno", Pattern::Flames, kBlack, 0xff5a14, 0xffc93c},
    {"Midnight", Pattern::Plain, kBlack, kBlack, kBlack},
    {"Candy", Pattern::Camouflage, 0xf0449a, kWhite, 0x27c6d9},
};

constexpr Visor kVisors[kVisorCount] = {
    {"Smoke", 0x10131a, 0x46536b},  {"Gold", 0xb8500f, 0xffd75e},   {"Ice", 0x173fae, 0x6fe3ff},
    {"Mirror", 0x6c7480, 0xf2f6fa}, {"Sunset", 0x5a1fa8, 0xff6a4d},
};

/// A patch of a texture that wraps round a form, painted in the patch's own 0..1 units.
class Wrap {
public:
    // Keeps a reference, so the painter must outlive it.
    Wrap(Painter& painter, Rect patch) : painter_(painter), patch_(patch) {}

    // In a 256 by 256 texture the trunk's (0.5, 0.63) becomes (0.5, 0.815) of the whole, which is
    // pixel (128, 208.64).
    Vec2 pixel(Vec2 point) const {
        return (Vec2(patch_.x, patch_.y) + point * Vec2(patch_.width, patch_.height)) * painter_.size();
    }

    void polygon(std::vector<Vec2> corners, std::uint32_t color) const {
        for (Vec2& corner : corners)
            corner = pixel(corner);
        painter_.polygon(corners, Color::hex(color));
    }

    void rect(Vec2 low, Vec2 high, std::uint32_t color) const {
        const Vec2 corner = pixel(low), size = pixel(high) - corner;
        painter_.rect({corner.x, corner.y, size.x, size.y}, Color::hex(color));
    }

    /// All the way round.
    void band(float bottom, float top, std::uint32_t color) const { rect({0, bottom}, {1, top}, color); }

    /// From bottom to top.
    void stripe(float around, float width, std::uint32_t color) const {
        // Cut at the patch's edges, or a stripe on the seam would run into the neighbouring patch:
        // a width of 0.19 at 0 paints 0 to 0.095, and the same at 1 paints 0.905 to 1.
        rect({glm::max(around - width / 2, 0.0f), 0}, {glm::min(around + width / 2, 1.0f), 1}, color);
    }

    /// A band that sinks to a point at the front and at the back.
    void chevron(float bottom, float top, float sink, std::uint32_t color) const {
        // Runs along the lower edge and back along the upper, so that the outline closes without
        // crossing itself. With 0.6, 0.86 and a sink of 0.14 the band spans 0.46 to 0.72 at the
        // front.
        polygon({{0, bottom - sink},
                 {0.25f, bottom},
                 {0.5f, bottom - sink},
                 {0.75f, bottom},
                 {1, bottom - sink},
                 {1, top - sink},
                 {0.75f, top},
                 {0.5f, top - sink},
                 {0.25f, top},
                 {0, top - sink}},
                color);
    }

    void chequers(float bottom, float top, std::uint32_t color) const {
        constexpr int kColumns = 20;
        const float middle = (bottom + top) / 2;
        // Black lies underneath, and each column gets one coloured half: the upper in even
        // columns, the lower in odd. The even number of columns keeps the squares alternating
        // across the seam, where 19 meets 0.
        band(bottom, top, kBlack);
        for (int i = 0; i < kColumns; ++i)
            rect({float(i) / kColumns, i % 2 ? bottom : middle},
                 {float(i + 1) / kColumns, i % 2 ? middle : top}, color);
    }

    void flames(float height, std::uint32_t color) const {
        constexpr int kTongues = 8;
        // Starts with the two lower corners, then follows the tongues from left to right. Both
        // ends stand at half the height, so the edge meets itself at the seam. At height 0.88 the
        // tips alternate between 0.704 and 0.88.
        std::vector<Vec2> edge{{1, 0}, {0, 0}};
        for (int i = 0; i < kTongues; ++i) {
            const float tip = height * (i % 2 ? 1 : 0.8f);
            for (const Vec2& point : {Vec2(0, 0.5f * height), Vec2(0.4f, 0.62f * height), Vec2(0.45f, tip),
                                      Vec2(0.85f, 0.68f * height)})
                edge.push_back({(float(i) + point.x) / kTongues, point.y});
        }
        edge.push_back({1, 0.5f * height});
        polygon(edge, color);
    }

    void blotches(int seed, std::uint32_t color) const {
        constexpr int kBumps = 9;
        // Goes over the whole texture and leaves pixels outside the patch as they were. The ramp
        // from 0.6 to 0.63 softens a blotch's edge: 0.615 mixes half and half.
        painter_.eachPixel([&](Vec2 uv, Color old) {
            return patch_.contains(uv)
                       ? lerp(old, Color::hex(color),
                              inverseLerp(0.6f, 0.63f, valueNoise(uv * float(kBumps), seed, kBumps)))
                       : old;
        });
    }

private:
    Painter& painter_;
    Rect patch_;
};

void paintLivery(const Wrap& wrap, const Livery& livery) {
    wrap.band(0, 1, livery.ground);
    switch (livery.pattern) {
    case Pattern::Panels:
        wrap.chevron(0.76f, 1, 0.06f, livery.figure);
        // The chevron's top sinks to 0.94 at the front and back; this fills the gap up to 1.
        wrap.band(0.9f, 1, livery.figure);
        wrap.chevron(0.72f, 0.76f, 0.06f, livery.trim);
        break;
    case Pattern::Stripes:
        // 0 and 1 are two halves of one stripe on the seam. Each narrower stripe covers the middle
        // of the last, which leaves 0.015 of trim and 0.015 of ground showing on either side of
        // the figure.
        for (const float around : {0.0f, 0.5f, 1.0f}) {
            wrap.stripe(around, 0.19f, livery.trim);
            wrap.stripe(around, 0.16f, livery.ground);
            wrap.stripe(around, 0.13f, livery.figure);
        }
        break;
    case Pattern::Chevron:
        wrap.chevron(0.56f, 0.9f, 0.14f, livery.trim);
        wrap.chevron(0.6f, 0.86f, 0.14f, livery.figure);
        break;
    case Pattern::Bands:
        wrap.band(0.46f, 0.84f, livery.trim);
        wrap.band(0.5f, 0.8f, livery.figure);
        wrap.band(0.36f, 0.41f, livery.figure);
        break;
    case Pattern::Chequer:
        wrap.band(0.67f, 0.85f, livery.trim);
        wrap.chequers(0.7f, 0.82f, livery.figure);
        break;
    case Pattern::Flames:
        wrap.flames(0.88f, livery.figure);
        // The shorter flames go on second, or the taller ones would hide them.
        wrap.flames(0.62f, livery.trim);
        break;
    case Pattern::Camouflage:
        wrap.blotches(1, livery.figure);
        wrap.blotches(2, livery.trim);
        break;
    case Pattern::Plain: break;
    }
}

Texture paintClothes(const Clothes& clothes) {
    constexpr float kHem = 0.29f; // of the trunk's height
    const Livery& jacket = clothes.jacket;
    Painter painter(256, 256, Color::hex(jacket.ground));

    const Wrap trunk(painter, ClothesPatch::trunk);
    paintLivery(trunk, jacket);
    trunk.stripe(0, 0.012f, kBlack); // the zip
    trunk.stripe(1, 0.012f, kBlack);
    // Covers the lower end of the livery and the zip, so it must follow both. The belt then hides
    // the join, from 0.275 to 0.325.
    trunk.band(0, kHem, clothes.trousers);
    trunk.band(kHem - 0.015f, kHem + 0.035f, kBlack);
    trunk.band(0.955f, 1, kBlack);
    if (!clothes.number.empty())
        painter.text(clothes.number, trunk.pixel({0.5f, 0.63f}),
                     {.size = 36, .color = Color::hex(jacket.trim), .slant = 0.15f});

    const Wrap sleeve(painter, ClothesPatch::sleeve);
    paintLivery(sleeve, jacket);
    sleeve.rect({0.36f, 0.28f}, {0.64f, 0.47f}, kBlack); // the elbow pad
    sleeve.band(0.14f, 0.2f, jacket.figure);

    const Wrap leg(painter, ClothesPatch::leg);
    leg.band(0, 1, clothes.trousers);
    leg.stripe(0.75f, 0.05f, jacket.figure);
    leg.rect({0, 0.22f}, {0.14f, 0.41f}, kBlack); // the knee pad, on both sides of the seam
    leg.rect({0.84f, 0.22f}, {1, 0.41f}, kBlack);

    Wrap(painter, ClothesPatch::glove).band(0, 1, clothes.gloves);
    Wrap(painter, ClothesPatch::trim).band(0, 1, jacket.figure);
    Wrap(painter, ClothesPatch::boot).band(0, 1, clothes.boots);
    Wrap(painter, ClothesPatch::rubber).band(0, 1, 0x18191c);
    return painter.finish();
}

Texture paintHelmet(const Livery& livery) {
    constexpr float kSeal = 0.012f; // the rubber round the visor
    Painter painter(256, 128);
    const Wrap shell(painter, {0, 0, 1, 1});
    paintLivery(shell, livery);
    shell.band(0, 0.06f, kBlack);
    // The front lies on the seam, so the surround is painted in two pieces. The seal counts double
    // in height because the texture is half as high as it is wide: 0.012 * 256 and 0.024 * 128 are
    // both about 3 pixels.
    shell.rect({0, kVisorBottom - 2 * kSeal}, {kVisorAround + kSeal, kVisorTop + 2 * kSeal}, kBlack);
    shell.rect({1 - kVisorAround - kSeal, kVisorBottom - 2 * kSeal}, {1, kVisorTop + 2 * kSeal}, kBlack);
    return painter.finish();
}

Texture paintVisor(const Visor& visor) {
    return Painter(4, 32).gradient({0, 0}, Color::hex(visor.bottom), {0, 32}, Color::hex(visor.top)).finish();
}

Material textured(std::string_view name, Texture texture, float gloss) {
    return {
        .name = std::string(name), .texture = std::make_shared<Texture>(std::move(texture)), .gloss = gloss};
}

// A plain livery's figure may equal its ground, as Midnight's does, so the sample takes a colour
// that can be told apart.
OutfitSample sampleOf(const Livery& livery) {
    return {livery.name, Color::hex(livery.ground),
            Color::hex(livery.pattern == Pattern::Plain ? 0x5a6070 : livery.figure), Color::hex(livery.trim)};
}

} // namespace

// The number indexes the table directly, so it must lie from 0 to kClothesCount - 1; helmets and
// visors follow the same rule with their own counts.
OutfitSample clothesSample(int number) {
    return sampleOf(kClothes[number].jacket);
}

OutfitSample helmetSample(int number) {
    return sampleOf(kHelmets[number]);
}

// A visor has two colours, so the upper one stands for both figure and trim.
OutfitSample visorSample(int number) {
    const Visor& visor = kVisors[number];
    return {visor.name, Color::hex(visor.bottom), Color::hex(visor.top), Color::hex(visor.top)};
}

MaterialPtr clothesMaterial(Assets& assets, int number) {
    const Clothes& clothes = kClothes[number];
    // The kind is part of the key, so clothes 2 and helmet 2 stay apart.
    return assets.get(joined("clothes", number),
                      [&] { return textured(clothes.jacket.name, paintClothes(clothes), 0.2f); });
}

MaterialPtr helmetMaterial(Assets& assets, int number) {
    const Livery& livery = kHelmets[number];
    return assets.get(joined("helmet", number),
                      [&] { return textured(livery.name, paintHelmet(livery), 0.8f); });
}

MaterialPtr visorMaterial(Assets& assets, int number) {
    const Visor& visor = kVisors[number];
    return assets.get(joined("visor", number),
                      [&] { return textured(visor.name, paintVisor(visor), 0.95f); });
}

Outfit wornOutfit(const Prefs& prefs) {
    return {storedIndex(prefs, keys::wornClothes, kClothesCount),
            storedIndex(prefs, keys::wornHelmet, kHelmetCount),
            storedIndex(prefs, keys::wornVisor, kVisorCount)};
}

} // namespace kickstand
