// The building blocks of every screen. Each adds a named child to `parent`, with its centre at `at`.
#pragma once

#include "content/screens/icons.h"
#include "content/screens/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace kickstand {

/// Where a window waits until a behaviour moves it onto the screen.
inline constexpr Vec2 kPutAway{9990, 0};

/// An empty object that holds others.
Object addGroup(Object parent, std::string_view name, Vec2 at = {});

/// A group that stays at an offset from an edge or corner of the screen (`edge::topLeft`).
Object addAnchored(Object parent, std::string_view name, Vec2 edge, Vec2 offset = {});

/// A dark sheet with rounded corners, which blocks what is behind it.
Image& addPanel(Object parent, std::string_view name, Vec2 at, Vec2 size, Color color = theme::panel);

/// A shape for the eye alone: fingers pass through it.
Image& addShape(Object parent, std::string_view name, Vec2 at, ImageSettings settings);

Image& addIcon(Object parent, Icon icon, Vec2 at, float size = 32, Color color = theme::text);
Image& addCoin(Object parent, Vec2 at, float size = 32);

struct LabelSettings {
    theme::TextStyle style = theme::body;
    Vec2 size; ///< The box that the text aligns in and shrinks to fit; without one it aligns on `at`.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool overScene = false; ///< Outlined, to be legible without a panel behind it.
};

Text& addLabel(Object parent, std::string_view name, std::string_view text, Vec2 at,
               const LabelSettings& settings = {});

enum class ButtonKind {
    Primary,   ///< In the accent colour: the one thing to do next.
    Secondary, ///< Everything else.
    Glass,     ///< See-through, over a ride.
};

struct ButtonLook {
    Vec2 size{240, theme::touch};
    ButtonKind kind = ButtonKind::Secondary;
    Icon icon = Icon::None; ///< Left of the caption; above it on a button that is about as tall as wide.
    float fontSize = 26;
    float radius = theme::buttonRadius;
};

/// The button's object carries its `Image`. Child 0 is the caption's `Text`, and child 1 the icon if any.
Button& addButton(Object parent, std::string_view name, std::string_view caption, Vec2 at,
                  const ButtonLook& look = {});

/// A round button with an empty caption.
Button& addIconButton(Object parent, std::string_view name, Icon icon, Vec2 at,
                      ButtonKind kind = ButtonKind::Secondary, float size = theme::touch);

/// A flat button with a line under it while selected. Child 0 is the caption, child 1 the line.
Button& addTab(Object parent, std::string_view name, std::string_view caption, Vec2 at, float width,
               bool selected = false);

/// Marks a tab as selected, and the tabs among its siblings as not.
void selectTab(Object tab);

struct WindowParts {
    Object root;  ///< What behaviours move; it starts put away.
    Object sheet; ///< The panel: add the contents to it.
    Text& title;
    Button& close; ///< Named after the window, with " close" behind; Escape presses it.
};

struct WindowLook {
    Vec2 size{800, 560};
    Vec2 at;           ///< Of the sheet, while the root is in the middle of the screen.
    bool modal = true; ///< Dims and blocks the whole screen behind it.
};

WindowParts addWindow(Object parent, std::string_view name, std::string_view title,
                      const WindowLook& look = {});

/// A veil over the whole screen that blocks what is behind it.
Image& addDimmer(Object parent, Color color = theme::dimmer);

/// `settings` gives the size, direction, range and value; the track, fill and handle are added here.
Slider& addSlider(Object parent, std::string_view name, Vec2 at, SliderSettings settings = {},
                  Color color = theme::accent);

/// A slider that only shows a value, from 0 to `maxValue`.
Slider& addStatBar(Object parent, std::string_view name, Vec2 at, Vec2 size, float maxValue = 100,
                   Color color = theme::accent);

/// A bar whose named image shows its `fillAmount`, on a track of its own.
Image& addGauge(Object parent, std::string_view name, Vec2 at, Vec2 size, Color color = theme::accent);

/// A row with the caption (child 0) on the left and a switch on the right.
Toggle& addToggle(Object parent, std::string_view name, std::string_view caption, Vec2 at, float width = 320,
                  bool isOn = false);

/// Child 0 is the `Text` that shows what is typed, and child 1 the placeholder.
InputField& addInputField(Object parent, std::string_view name, std::string_view placeholder, Vec2 at,
                          float width = 400, int maxLength = 24);

/// Add the items to its `content()`: the first at (0, -height / 2), or (width / 2, 0) in a horizontal list.
ScrollView& addScrollList(Object parent, std::string_view name, Vec2 at, Vec2 size,
                          Direction direction = Direction::Vertical);

/// A pill with a coin and an amount. The name goes to the amount's `Text`.
Text& addCoinBadge(Object parent, std::string_view name, Vec2 at, float width = 200);

} // namespace kickstand
