#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <variant>

namespace kickstand {

class Ui;

struct LabelStyle {
    float fontSize = 14; ///< Pixels.
    Color color;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
};

/// Drawing without objects, for one frame and over every canvas: call it from `onGui`.
/// Its rectangles are in pixels from the *upper* left corner, y down.
class Immediate {
public:
    explicit Immediate(Ui& ui) : ui_(ui) {}

    /// The text is aligned in the rectangle, and may overflow it.
    void label(Rect rect, std::string_view text, const LabelStyle& style = {});

    /// Returns the value as a finger leaves it. `first` is the value at the left or top end.
    float slider(Rect rect, Direction direction, float value, float first, float last,
                 Color track = colors::black.withAlpha(0.6f));

    /// A null texture is plain. A lower depth is drawn later; everything else has depth 0.
    void texture(Rect rect, TexturePtr texture, Color color = colors::white, int depth = 0);

private:
    friend class Ui;

    struct Item {
        Vec2 centre; ///< y down.
        std::variant<TextSettings, ImageSettings> look;
        int depth = 0;
    };

    void paint(OverlayPainter& painter, Vec2 screenSize);

    Ui& ui_;
    std::vector<Item> items_;
};

} // namespace kickstand
