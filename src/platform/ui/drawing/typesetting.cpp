/*
 * Places the glyphs of a text around a box centred on 0, with y up. The characters are measured
 * once on one endless line, in font sizes, so the same measures serve every size that is tried.
 * typeset cuts that line into spans and shrinks the font until the result fits, cutting afresh
 * each time because a smaller font gets more onto a line. The spans point into the measured
 * vector, which must stay alive and unchanged while they are in use.
 */
#include "platform/ui/drawing/typesetting.h"

#include "platform/ui/drawing/fonts.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace kickstand {

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr char32_t kReplacement = U'\uFFFD';

/// A character on one endless line; measures are in font sizes.
struct Sort {
    char32_t character;
    Font font;
    unsigned glyph;
    float left, right;
};

using Line = std::span<const Sort>;

std::vector<Sort> measure(Fonts& fonts, const TextSettings& settings) {
    std::vector<Sort> sorts;
    float pen = 0;
    for (std::string_view rest = settings.text; !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        // Glyph 0 counts as missing, and the bold font then stands in for this one character.
        const Font font = fonts.glyph(settings.font, character) ? settings.font : Font::Bold;
        const unsigned glyph = fonts.glyph(font, character);
        if (!sorts.empty() && sorts.back().font == font)
            pen += fonts.kerning(font, sorts.back().glyph, glyph);
        sorts.push_back({character, font, glyph, pen, pen + fonts.advance(font, glyph)});
        // Tracking is added after `right`, so a line's width leaves out the gap behind its last
        // character.
        pen = sorts.back().right + settings.tracking;
    }
    return sorts;
}

float widthOf(Line line) {
    return line.empty() ? 0 : line.back().right - line.front().left;
}

// Cuts at newlines and, once a character passes the width, at the last space; the separator
// belongs to neither line. With characters 0.5 wide, "ab cd" at width 2 is cut when `d` ends at
// 2.5. A word with no space before it on its line overflows whole.
std::vector<Line> breakLines(Line sorts, float width) {
    std::vector<Line> lines;
    std::size_t first = 0, lastSpace = 0;
    const auto breakAt = [&](std::size_t gap) {
        lines.push_back(sorts.subspan(first, gap - first));
        first = gap + 1;
    };
    for (std::size_t i = 0; i < sorts.size(); ++i) {
        if (sorts[i].character == '\n')
            breakAt(i);
        else if (sorts[i].character == ' ')
            lastSpace = i;
        else if (lastSpace > first && sorts[i].right - sorts[first].left > width)
            breakAt(lastSpace);
    }
    // Empty text still gives one empty line, which typeset needs for its maximum and line count. A
    // closing newline adds no line.
    if (first < sorts.size() || lines.empty())
        breakAt(sorts.size());
    return lines;
}

/// Where a run of that length starts in a box centred on 0: side 0 is the low end, 1 the middle, 2 the high.
float startIn(float box, float length, int side) {
    // A box of 100 and a length of 40 give -50, -20 or 10.
    return -box / 2 + (box - length) * float(side) / 2;
}

} // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // The bytes C3 A9 have length 2: the lead leaves 3, and 3 << 6 | 0x29 makes E9.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence stays in the text and is read next as a lead of its
        // own.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
    }
    return length == 1 || length > 4 ? kReplacement : character;
}

TextLayout typeset(Fonts& fonts, const TextSettings& settings) {
    constexpr float kShrinkStep = 0.94f;
    const std::vector<Sort> sorts = measure(fonts, settings);
    const float capHeight = fonts.capHeight(settings.font);
    const Vec2 room{settings.size.x > 0 ? settings.size.x : kUnlimited,
                    settings.size.y > 0 ? settings.size.y : kUnlimited};

    TextLayout layout{.fontSize = settings.fontSize};
    std::vector<Line> lines;
    for (;; layout.fontSize *= kShrinkStep) {
        lines = breakLines(sorts, settings.wrap ? room.x / layout.fontSize : kUnlimited);
        layout.extent = layout.fontSize * Vec2(widthOf(std::ranges::max(lines, {}, widthOf)),
                                               capHeight + float(lines.size() - 1) * settings.lineHeight);
        // At size 1 or below the search ends even if the text still does not fit.
        if ((layout.extent.x <= room.x && layout.extent.y <= room.y) || !(layout.fontSize > 1))
            break;
    }

    // startIn counts from the low end, so the minus sign puts side 0 at the upper edge.
    const float top = -startIn(settings.size.y, layout.extent.y, int(settings.verticalAlign));
    float baseline = top - capHeight * layout.fontSize;
    for (Line line : lines) {
        const float width = widthOf(line) * layout.fontSize;
        const float left = startIn(settings.size.x, width, int(settings.align));
        for (const Sort& sort : line)
            layout.letters.push_back({sort.font,
                                      sort.glyph,
                                      {left + (sort.left - line.front().left) * layout.fontSize, baseline}});
        layout.end = {left + width, baseline};
        baseline -= settings.lineHeight * layout.fontSize;
    }
    return layout;
}

} // namespace kickstand
