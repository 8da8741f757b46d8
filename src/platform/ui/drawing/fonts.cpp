/*
 * Draws glyphs into one square texture on first request and tells where each lies. `picture` looks
 * up a glyph by font, size, phase and outline, `render` draws a missing one, and `allocate` finds
 * it a place on a shelf. When nothing fits, the picture comes back blank and a flag is set; the
 * caller then asks `makeRoom`, and if that returns true must draw again, because all earlier
 * places in the atlas are void.
 */
#include "platform/ui/drawing/fonts.h"

#include "platform/core/log.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace kickstand {

namespace {

struct FontFile {
    const char* path;
    const char* package;
};

constexpr FontFile kFontFiles[] = {
    {"/usr/share/fonts/opentype/inter/Inter-Medium.otf", "fonts-inter"},
    {"/usr/share/fonts/opentype/inter/Inter-Bold.otf", "fonts-inter"},
    {"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf", "fonts-league-spartan"},
    {"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
     "fonts-material-design-icons-iconfont"},
};

// The garage and a ride fit their letters in a quarter of a megapixel; a screen that needs more grows it.
constexpr int kFirstAtlasSide = 512;
constexpr int kLargestAtlasSide = 4096;
constexpr int kWhiteSide = 4;
constexpr int kSubpixels = 64; // FreeType's fixed point

std::vector<unsigned char> readFile(const char* path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so the position is its size. A missing file gives an empty
    // buffer, which `face` reports when FreeType refuses it.
    std::vector<unsigned char> bytes(file ? std::size_t(file.tellg()) : 0);
    file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    return bytes;
}

void fatten(FT_Library library, FT_Glyph& glyph, int pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, pixels * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border, which is a solid, fatter shape and not a ring, so
    // it can lie behind the plain letter.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

} // namespace

const char* fontPath(Font font) {
    return kFontFiles[std::size_t(font)].path;
}

struct Fonts::Face {
    // Both `shapes` and `pairs` read from this buffer without copying it, so it must stay
    // unchanged for as long as they are used.
    std::vector<unsigned char> bytes;
    FT_Face shapes = nullptr;
    stbtt_fontinfo pairs{}; ///< FreeType does not read the kerning of OpenType fonts.
    float unit = 0;         ///< Font sizes in a design unit.
    float capHeight = 1;
    std::unordered_map<unsigned, float> advances;
};

Fonts::Fonts(Log& log) : log_(log), atlas_(std::make_shared<Texture>()) {
    FT_Init_FreeType(&library_);
    atlas_->mipmapped = false;
    resetAtlas(kFirstAtlasSide);
}

Fonts::~Fonts() {
    // This closes the faces as well, and runs before `faces_` is destroyed, while their bytes
    // still exist.
    FT_Done_FreeType(library_);
}

Fonts::Face* Fonts::face(Font font) {
    // A face that fails to open stays here with null `shapes`, so the error is logged once and
    // later calls return null quietly.
    std::unique_ptr<Face>& face = faces_[std::size_t(font)];
    if (!face) {
        const FontFile& file = kFontFiles[std::size_t(font)];
        face = std::make_unique<Face>(Face{.bytes = readFile(file.path)});
        if (FT_New_Memory_Face(library_, face->bytes.data(), FT_Long(face->bytes.size()), 0, &face->shapes)) {
            log_.error(fmt::format("Cannot read the font {}: install {}", file.path, file.package));
            return nullptr;
        }
        stbtt_InitFont(&face->pairs, face->bytes.data(), 0);
        face->unit = 1.0f / face->shapes->units_per_EM;
        if (font != Font::Icons && FT_Load_Char(face->shapes, 'H', FT_LOAD_NO_SCALE) == 0)
            face->capHeight = float(face->shapes->glyph->metrics.horiBearingY) * face->unit;
    }
    return face->shapes ? face.get() : nullptr;
}

unsigned Fonts::glyph(Font font, char32_t character) {
    const Face* open = face(font);
    return open ? FT_Get_Char_Index(open->shapes, character) : 0;
}

float Fonts::advance(Font font, unsigned glyph) {
    Face* open = face(font);
    if (!open)
        return 0;
    // The new entry starts at 0, so a glyph whose advance cannot be read is remembered as 0 and
    // not asked for again.
    const auto [known, isNew] = open->advances.try_emplace(glyph);
    if (FT_Fixed units = 0; isNew && FT_Get_Advance(open->shapes, glyph, FT_LOAD_NO_SCALE, &units) == 0)
        known->second = float(units) * open->unit;
    return known->second;
}

float Fonts::kerning(Font font, unsigned left, unsigned right) {
    const Face* open = face(font);
    return open ? float(stbtt_GetGlyphKernAdvance(&open->pairs, int(left), int(right))) * open->unit : 0;
}

float Fonts::capHeight(Font font) {
    const Face* open = face(font);
    return open ? open->capHeight : 1;
}

Fonts::Picture Fonts::picture(const GlyphKey& key) {
    // Font, outline, phase, size and glyph each get bits of their own: 8 for outline and phase, 16
    // for the size and the low 24 for the glyph. A value that outgrew its field would share
    // another glyph's picture.
    const std::uint64_t id = std::uint64_t(key.font) << 56 | std::uint64_t(key.outline) << 48 |
                             std::uint64_t(key.phase) << 40 | std::uint64_t(key.pixels) << 24 | key.glyph;
    const auto [kept, isNew] = pictures_.try_emplace(id);
    // A blank result is kept too, so a glyph that did not fit stays blank until `resetAtlas`
    // clears the map.
    if (isNew)
        kept->second = render(key);
    return kept->second;
}

Fonts::Picture Fonts::render(const GlyphKey& key) {
    const Face* open = face(key.font);
    const FT_Int32 hinting = key.font == Font::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    FT_Glyph glyph = nullptr;
    if (!open || FT_Set_Pixel_Sizes(open->shapes, 0, FT_UInt(key.pixels)) ||
        FT_Load_Glyph(open->shapes, key.glyph, hinting | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(open->shapes->glyph, &glyph))
        return {};
    if (key.outline > 0)
        fatten(library_, glyph, key.outline);

    Picture picture;
    // In 64ths of a pixel: phase 1 of 4 shifts the shape by 16, a quarter of a pixel.
    FT_Vector shift{key.phase * kSubpixels / kPhases, 0};
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = drawn->bitmap;
        const Rect place = allocate(int(bitmap.width), int(bitmap.rows));
        const int width = int(place.width), height = int(place.height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                atlas_->at(int(place.x) + x, int(place.y) + y).a =
                    bitmap.buffer[(height - 1 - y) * bitmap.pitch + x];
        ++atlas_->version;
        // A glyph 15 rows high whose top is 12 above the baseline starts at -3.
        picture = {place, Vec2(drawn->left, drawn->top - height)};
    }
    FT_Done_Glyph(glyph);
    return picture;
}

Rect Fonts::allocate(int width, int height) {
    if (width == 0 || height == 0)
        return {};
    constexpr int kShelfStep = 8;
    const int room = width + 1; // a blank texel keeps neighbours from bleeding in
    // Rounds up past the height, so a row stays blank above: 13 gives 16, and 16 gives 24.
    const int shelfHeight = (height / kShelfStep + 1) * kShelfStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& each) {
        return each.height == shelfHeight && each.used + room <= atlas_->width;
    });
    if (shelf == shelves_.end()) {
        // There is a last shelf to look at because `resetAtlas` puts one in. A new shelf starts at
        // 1 to leave its first column blank, which is why `room` must be less than the width.
        const int top = shelves_.back().y + shelves_.back().height;
        if (top + shelfHeight > atlas_->height || room >= atlas_->width) {
            overflowed_ = true;
            return {};
        }
        shelf = shelves_.insert(shelves_.end(), {top, shelfHeight, 1});
    }
    const int x = std::exchange(shelf->used, shelf->used + room);
    return {float(x), float(shelf->y), float(width), float(height)};
}

Vec2 Fonts::whiteUv() const {
    return Vec2(kWhiteSide / 2.0f / float(atlas_->width));
}

bool Fonts::makeRoom(bool grow) {
    // At the largest size growing is refused and the flag stays set; a call with `grow` false can
    // still empty the atlas at its present size.
    if (!overflowed_ || (grow && atlas_->width == kLargestAtlasSide))
        return false;
    resetAtlas(grow ? atlas_->width * 2 : atlas_->width);
    return true;
}

void Fonts::resetAtlas(int side) {
    atlas_->width = atlas_->height = side;
    atlas_->pixels.assign(std::size_t(side) * side, colors::white.withAlpha(0));
    for (int y = 0; y < kWhiteSide; ++y)
        for (int x = 0; x < kWhiteSide; ++x)
            atlas_->at(x, y) = colors::white;
    ++atlas_->version;
    // The first shelf protects the white spot: it counts as full, so no glyph is put there.
    shelves_ = {{0, kWhiteSide + 1, side}};
    pictures_.clear();
    overflowed_ = false;
}

} // namespace kickstand
