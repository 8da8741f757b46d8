// What the garage's windows are built into. Buttons reach the menu hub through `bindShow` and `bindHide`.
#pragma once

#include "content/screens/widgets.h"
#include "content/wiring/garage/garage_window.h"

namespace kickstand {

class rendercamera;
class showoptions2;

/// The coins stay in view above every window, which leaves this much of the screen's height.
inline constexpr float kTallestWindow = 616;
inline constexpr float kSideWindowWidth = 416;

/// The corners of the screen's top row are this far from its edges.
inline constexpr float kTopRowInset = 48;

struct GarageFrame {
    Object canvas;
    Object windows; ///< Their parent. A later window covers an earlier one.
    rendercamera& garage;

    World& world() const { return canvas.world(); }
};

struct GarageWindowParts : WindowParts {
    GarageWindow& window;
};

/// A window in the middle that dims all behind it. The caller binds its `close` button.
GarageWindowParts addDialog(const GarageFrame& frame, std::string_view name, std::string_view title,
                            Vec2 size);

/// A window on the right, with the bike in view beside it. The caller binds its `close` button.
GarageWindowParts addSideWindow(const GarageFrame& frame, std::string_view name, std::string_view title,
                                Vec2 size = {kSideWindowWidth, kTallestWindow});

/// Make a click perform the opening or the closing of a `HubCase`.
showoptions2& bindShow(Button& button, int hubCase);
showoptions2& bindHide(Button& button, int hubCase);

/// Makes a click sound and open a window that has no case in the hub, and the window's own button close it.
void bindWindow(Button& opener, const GarageWindowParts& parts);
void addClickSound(Button& button, Behaviour& owner);

struct CardLook {
    Vec2 size;
    Icon icon = Icon::None;
    Color tint = theme::accent;
    std::string_view title;
    std::string_view description;
    std::string_view footnote; ///< A line in gold, such as a record.
};

/// A large button with an icon on the left and up to three lines of text.
Button& addCard(Object parent, std::string_view name, Vec2 at, const CardLook& look);

/// An icon on a tinted tile.
Object addIconTile(Object parent, Icon icon, Vec2 at, float size, Color tint);

/// A line of text that starts at `left` and shrinks to fit `width`.
Text& addLine(Object parent, std::string_view name, std::string_view text, Vec2 left, float width,
              theme::TextStyle style = theme::body);

/// Equal cells in rows from the top, centred on x = 0.
struct Grid {
    int columns = 1;
    Vec2 cell;
    float gap = 12;
    float top = 0;

    Vec2 at(int index) const {
        const int row = index / columns;
        const float column = float(index % columns) - float(columns - 1) / 2;
        return {column * (cell.x + gap), top - cell.y / 2 - float(row) * (cell.y + gap)};
    }
};

} // namespace kickstand
