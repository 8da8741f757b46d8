/*
 * Draws a line of text with FreeType and returns its coverage, cropped to the ink. Glyphs are
 * rendered one by one along a moving pen and their pixels gathered in a list, because the bounds
 * are known only after the last. A second pass then writes them into a grid of that size.
 */
#include "platform/kit/text_ink.h"

#include "platform/ui/drawing/fonts.h"
#include "platform/ui/drawing/typesetting.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace kickstand {
namespace {

// Indexed by the enumerator's value, so the order must follow the enum; Body is drawn in
// Font::Bold.
constexpr Font kFonts[] = {Font::Heading, Font::Bold, Font::Icons}; // by Lettering

} // namespace

TextInk setLine(std::string_view text, Lettering lettering, float size) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also closes the face opened from it, on each return and on the throw.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    const char* path = fontPath(kFonts[int(lettering)]);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face))
        throw std::runtime_error(std::string("The font is not installed: ") + path);
    // Sizes are in 64ths of a point, and at 72 dots to the inch a point is one pixel.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(size * 64), 72, 72);

    struct Dot {
        glm::ivec2 at;
        float coverage;
    };
    std::vector<Dot> dots;
    glm::ivec2 low(INT_MAX), high(INT_MIN);
    for (FT_Pos pen = 0; !text.empty(); pen += face->glyph->advance.x) {
        FT_Load_Char(face, takeCharacter(text), FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        for (int y = 0; y < int(bitmap.rows); ++y)
            for (int x = 0; x < int(bitmap.width); ++x) {
                // The pen counts 64ths of a pixel, and adding 32 rounds it: 100 becomes 132 / 64 =
                // 2. Bitmap rows run downwards, so y is taken from the top.
                const glm::ivec2 at((pen + 32) / 64 + face->glyph->bitmap_left + x,
                                    face->glyph->bitmap_top - y);
                dots.push_back({at, bitmap.buffer[y * bitmap.pitch + x] / 255.0f});
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
    }
    // Text without ink, such as spaces, leaves the bounds at their extremes, which must not be
    // subtracted.
    if (dots.empty())
        return {};

    TextInk ink{high.x - low.x + 1, high.y - low.y + 1};
    ink.coverage.resize(std::size_t(ink.width) * ink.height);
    // Glyph boxes may overlap, so coverage adds up; overwriting would let one box's blank pixels
    // erase its neighbour's ink.
    for (const Dot& dot : dots)
        ink.coverage[std::size_t(dot.at.y - low.y) * ink.width + dot.at.x - low.x] += dot.coverage;
    return ink;
}

} // namespace kickstand
