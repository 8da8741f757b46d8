#pragma once

#include "platform/ui/widget.h"

namespace kickstand {

enum class Font : std::uint8_t { Body, Bold, Heading, Icons };
enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextSettings {
    std::string text; ///< UTF-8; "\n" starts a line.
    Font font = Font::Body;
    float fontSize = 24;
    Color color;
    Vec2 size; ///< The box to align in and shrink to fit. A side of 0 sets no limit and aligns on the object.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;       ///< Breaks lines between words at the box's width.
    float lineHeight = 1.2f; ///< In font sizes.
    float tracking = 0;      ///< Extra room between letters, in font sizes.
    Color shadow = colors::clear;
    Color outline = colors::clear;
};

/// A text set in lines, in its object's units. It does not depend on the screen's size.
struct TextLayout {
    struct Letter {
        Font font;
        unsigned glyph;
        Vec2 position; ///< Of its origin, on the baseline.
    };

    std::vector<Letter> letters;
    float fontSize = 0; ///< After shrinking.
    Vec2 extent;
    Vec2 end; ///< Where the next letter would stand.
};

/// Letters drawn at the screen's own resolution. Changing them costs nothing until they are drawn.
class Text : public Graphic {
public:
    explicit Text(TextSettings settings = {});

    const std::string& text() const { return settings_.text; }
    void setText(std::string_view text);

    float fontSize() const { return settings_.fontSize; }
    void setFontSize(float fontSize);

    Font font() const { return settings_.font; }

    const TextLayout& layout();

    void paint(OverlayPainter& painter) override;

private:
    TextSettings settings_;
    TextLayout layout_;
    bool stale_ = true;
};

} // namespace kickstand
