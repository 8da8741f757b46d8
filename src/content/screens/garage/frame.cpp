/*
 * Builds the garage's dialogs, side windows and cards, and ties buttons to what they open. Both
 * window builders get their height on the screen from `centreFor` and put a `GarageWindow` on the
 * window's root; the home screen later collects these to learn whether it is covered. A button
 * reaches a window in one of two ways: `bindShow` and `bindHide` go through a `showoptions2`
 * placed on the button itself, while `bindWindow` calls the `GarageWindow` directly.
 */
#include "content/screens/garage/frame.h"

#include "garage/menu_hub.h"
#include "platform/core/scene.h"
#include "platform/world.h"
#include "riding/sound/sound_player.h"

#include <algorithm>

namespace kickstand {
namespace {

/// Of the tallest window's centre, which leaves the top row free.
constexpr float kLowestCentre = -36;

// Windows up to 544 high stay centred at 0. From there to 616 the top edge is held at 272 and the
// window grows downwards: a height of 600 gives -36 + 8 = -28, and -28 + 300 = 272.
float centreFor(Vec2 size) {
    return std::min(0.0f, kLowestCentre + (kTallestWindow - size.y) / 2);
}

} // namespace

GarageWindowParts addDialog(const GarageFrame& frame, std::string_view name, std::string_view title,
                            Vec2 size) {
    const WindowParts parts =
        addWindow(frame.windows, name, title, {.size = size, .at = {0, centreFor(size)}});
    parts.sheet.get<Image>().color.a = 1; // it may stand over another window's text
    return {parts, parts.root.add<GarageWindow>()};
}

GarageWindowParts addSideWindow(const GarageFrame& frame, std::string_view name, std::string_view title,
                                Vec2 size) {
    const WindowParts parts = addWindow(frame.windows, name, title, {.size = size, .modal = false});
    // The offset runs from the screen's right edge to the window's centre, hence the half width on
    // top of the margin.
    Anchor::pin(parts.sheet, edge::right, {-theme::margin - size.x / 2, centreFor(size)});
    return {parts, parts.root.add<GarageWindow>(true)};
}

showoptions2& bindShow(Button& button, int hubCase) {
    showoptions2& hub = button.object().add<showoptions2>(hubCase);
    button.onClick.add(hub, &showoptions2::showopti);
    return hub;
}

showoptions2& bindHide(Button& button, int hubCase) {
    showoptions2& hub = button.object().add<showoptions2>(hubCase);
    button.onClick.add(hub, &showoptions2::hideoptions);
    return hub;
}

void bindWindow(Button& opener, const GarageWindowParts& parts) {
    addClickSound(opener, parts.window);
    opener.onClick.add(parts.window, &GarageWindow::open);
    addClickSound(parts.close, parts.window);
    parts.close.onClick.add(parts.window, &GarageWindow::close);
}

void addClickSound(Button& button, Behaviour& owner) {
    // The sound object is looked up at each click, so it has to be in the scene by then, not when
    // the button is built.
    button.onClick.add(owner,
                       [&owner] { owner.world().scene().find("sound1").get<sound1>().soitabuttonpush(); });
}

Button& addCard(Object parent, std::string_view name, Vec2 at, const CardLook& look) {
    constexpr float kTile = 64;
    constexpr float kLineStep = 26;
    const Object card = addGroup(parent, name, at);
    card.add<Image>(ImageSettings{.size = look.size,
                                  .color = theme::raised,
                                  .radius = theme::buttonRadius,
                                  .border = 1,
                                  .borderColor = theme::hairline,
                                  .gradient = {0.86f, 0.86f, 0.86f}});

    const float width = look.size.x - kTile - 3 * theme::gap;
    // Two lines sit at 14 and -14, evenly about the middle. With a footnote the three sit at 26,
    // -2 and -26.
    Vec2 line{-look.size.x / 2 + kTile + 2 * theme::gap, look.footnote.empty() ? 14 : kLineStep};
    addLine(card, "caption", look.title, line, width, {Font::Heading, 26});
    line.y -= kLineStep + 2;
    addLine(card, "description", look.description, line, width, {Font::Body, 16, theme::mutedText});
    line.y -= kLineStep - 2;
    addLine(card, "footnote", look.footnote, line, width, {Font::Bold, 16, theme::gold});
    addIconTile(card, look.icon, {(kTile - look.size.x) / 2 + theme::gap, 0}, kTile, look.tint);
    return card.add<Button>();
}

Object addIconTile(Object parent, Icon icon, Vec2 at, float size, Color tint) {
    const Object tile =
        addShape(parent, "tile", at, {.size = Vec2(size), .color = tint.withAlpha(0.16f), .radius = size / 4})
            .object();
    addIcon(tile, icon, {}, size * 0.62f, tint);
    return tile;
}

Text& addLine(Object parent, std::string_view name, std::string_view text, Vec2 left, float width,
              theme::TextStyle style) {
    // The label is placed by its centre, so half the width is added: a left end at -22 with a
    // width of 120 gives a centre at 38.
    return addLabel(parent, name, text, left + Vec2(width / 2, 0),
                    {.style = style, .size = {width, style.size * 1.5f}, .align = Align::Left});
}

} // namespace kickstand
