/*
 * Builds screen widgets from small trees of objects: a positioned group, an image or text on it,
 * and for the interactive ones a behaviour that may be given the parts it works on. Places are
 * centres relative to the parent's middle, with y pointing up. Child order matters: the caption of
 * a button or tab is child 0 and a button's icon is child 1, and callers reach them by that index.
 */
#include "content/screens/widgets.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr Color kBottomShade{0.86f, 0.8f, 0.8f};
// `addTab` gives this name to the underline and `selectTab` recognises tabs by it, so both must
// use the same one.
constexpr std::string_view kTabLine = "tab line";
constexpr float kTrackWidth = 10;
constexpr float kHandleSize = 32;

Color colorOf(ButtonKind kind) {
    return kind == ButtonKind::Primary ? theme::accent
           : kind == ButtonKind::Glass ? theme::glass
                                       : theme::raised;
}

void addSwitch(Object mark, bool on) {
    addShape(mark, "track", {},
             {.size = {64, 36},
              .color = on ? theme::accent : theme::sunken,
              .radius = kRound,
              .border = 1,
              .borderColor = theme::hairline});
    // The knob's edge stops 4 units short of the track's end: 14 plus half of 28 is 28, against
    // half of 64.
    addShape(mark, "knob", {on ? 14 : -14, 0},
             {.size = Vec2(28), .color = on ? theme::text : theme::mutedText, .radius = kRound});
}

} // namespace

Object addGroup(Object parent, std::string_view name, Vec2 at) {
    return parent.addChild(name, {at, 0});
}

Object addAnchored(Object parent, std::string_view name, Vec2 edge, Vec2 offset) {
    return Anchor::pin(parent.addChild(name), edge, offset);
}

Image& addPanel(Object parent, std::string_view name, Vec2 at, Vec2 size, Color color) {
    return addGroup(parent, name, at)
        .add<Image>(ImageSettings{.size = size,
                                  .color = color,
                                  .radius = theme::panelRadius,
                                  .border = 1,
                                  .borderColor = theme::hairline});
}

Image& addShape(Object parent, std::string_view name, Vec2 at, ImageSettings settings) {
    // Shapes are decoration and often lie on a button, so whatever the caller set, they let
    // touches through to what is below.
    settings.blocksTouches = false;
    return addGroup(parent, name, at).add<Image>(settings);
}

Image& addIcon(Object parent, Icon icon, Vec2 at, float size, Color color) {
    return addShape(parent, "icon", at, {.size = Vec2(size), .color = color, .sprite = spriteOf(icon)});
}

Image& addCoin(Object parent, Vec2 at, float size) {
    constexpr Color kStamp = Color::hex(0xc98410);
    Image& coin = addShape(parent, "coin", at,
                           {.size = Vec2(size),
                            .color = theme::gold,
                            .radius = kRound,
                            .border = size / 12,
                            .borderColor = Color::hex(0xffe490),
                            .gradient = {1, 0.84f, 0.5f}});
    addIcon(coin.object(), Icon::Star, {}, size * 0.66f, kStamp);
    return coin;
}

Text& addLabel(Object parent, std::string_view name, std::string_view text, Vec2 at,
               const LabelSettings& settings) {
    const theme::TextStyle& style = settings.style;
    return addGroup(parent, name, at)
        .add<Text>(
            TextSettings{.text = std::string(text),
                         .font = style.font,
                         .fontSize = style.size,
                         .color = style.color,
                         .size = settings.size,
                         .align = settings.align,
                         .verticalAlign = settings.verticalAlign,
                         .wrap = settings.wrap,
                         .lineHeight = style.font == Font::Heading ? 1.08f : 1.3f,
                         .tracking = style.tracking,
                         .shadow = settings.overScene ? theme::textShadow.withAlpha(0.35f) : colors::clear,
                         .outline = settings.overScene ? theme::textShadow.withAlpha(0.8f) : colors::clear});
}

Button& addButton(Object parent, std::string_view name, std::string_view caption, Vec2 at,
                  const ButtonLook& look) {
    const Object object = addGroup(parent, name, at);
    object.add<Image>(ImageSettings{
        .size = look.size,
        .color = colorOf(look.kind),
        .radius = look.radius,
        .border = 1.5f,
        .borderColor = colors::white.withAlpha(look.kind == ButtonKind::Secondary ? 0.1f : 0.22f),
        .gradient = kBottomShade});

    constexpr float kPadding = 10;
    // The shorter side sets the icon's size: 136 by 128 gives 53.8, while 320 by 80 gives 33.6,
    // which is raised to 34.
    const float iconSize = std::clamp(std::min(look.size.x, look.size.y) * 0.42f, 34.0f, 56.0f);
    // Both places start in the middle, which is where a lone icon or a lone caption stays; `room`
    // is what the padding leaves for the caption.
    Vec2 room = look.size - 2 * kPadding, captionAt, iconAt;
    if (look.icon != Icon::None && !caption.empty()) {
        // Squarish buttons stack the icon over the caption. A 136 by 128 tile is below the limit
        // of 217.6 wide, so its icon goes up 20.5, its caption down 32, and the caption's height
        // shrinks to 46.
        if (look.size.x < 1.7f * look.size.y) {
            iconAt.y = look.size.y * 0.16f;
            captionAt.y = -look.size.y * 0.25f;
            room.y = look.size.y * 0.36f;
        } else {
            // The icon stands at the left and the caption takes the rest. For 320 by 80, `room.x`
            // is 300, so the icon goes to -123, the caption to 22 and its width to 246. The icon's
            // place must be worked out before `room.x` shrinks.
            iconAt.x = -room.x / 2 + kPadding + iconSize / 2;
            captionAt.x = (iconSize + kPadding) / 2;
            room.x -= iconSize + 2 * kPadding;
        }
    }
    // Added even when empty, so that child 0 is a text for icon buttons too and the icon stays
    // child 1.
    addLabel(object, "caption", caption, captionAt, {.style = {Font::Heading, look.fontSize}, .size = room});
    if (look.icon != Icon::None)
        addIcon(object, look.icon, iconAt, iconSize);
    return object.add<Button>();
}

Button& addIconButton(Object parent, std::string_view name, Icon icon, Vec2 at, ButtonKind kind, float size) {
    return addButton(parent, name, "", at,
                     {.size = Vec2(size), .kind = kind, .icon = icon, .radius = kRound});
}

Button& addTab(Object parent, std::string_view name, std::string_view caption, Vec2 at, float width,
               bool selected) {
    const Object tab = addGroup(parent, name, at);
    addLabel(
        tab, "caption", caption, {},
        {.style = {Font::Heading, 24, selected ? theme::text : theme::mutedText}, .size = {width - 16, 48}});
    // The line is made for unselected tabs too, but inactive, because `selectTab` switches
    // existing lines and makes none.
    addShape(tab, kTabLine, {0, -26}, {.size = {width - 24, 4}, .color = theme::accent, .radius = kRound})
        .object()
        .setActive(selected);
    return tab.add<Button>(ButtonSettings{.size = {width, theme::touch}});
}

// Works on the children of the tab's parent, so tabs that exclude each other must share one
// parent. Siblings without a line are passed over, so other things may stand among them.
void selectTab(Object tab) {
    for (Object sibling : tab.parent().children())
        if (const Object line = sibling.tryChild(kTabLine)) {
            line.setActive(sibling == tab);
            sibling.child(0).get<Text>().color = sibling == tab ? theme::text : theme::mutedText;
        }
}

WindowParts addWindow(Object parent, std::string_view name, std::string_view title, const WindowLook& look) {
    const Object root = addGroup(parent, name, kPutAway);
    if (look.modal)
        addDimmer(root);
    const Object sheet = addPanel(root, "sheet", look.at, look.size, theme::window).object();

    // The middle of the title bar: in a window 600 high it is 256, which is 44 below the top edge
    // at 300.
    const float titleY = (look.size.y - theme::titleBar) / 2;
    const float left = -look.size.x / 2 + theme::margin;
    // Keeps the title off the close button. In a window 800 wide the title gets 648 and runs from
    // -356 to 292, with the button centred at 356.
    const float titleWidth = look.size.x - 3 * theme::margin - theme::touch - theme::gap;
    addShape(sheet, "title mark", {left + 3, titleY},
             {.size = {6, 32}, .color = theme::accent, .radius = kRound});
    Text& heading = addLabel(sheet, "title", title, {left + 20 + titleWidth / 2, titleY},
                             {.style = theme::title, .size = {titleWidth, 64}, .align = Align::Left});
    Button& close = addIconButton(sheet, std::string(name) + " close", Icon::Close,
                                  {(look.size.x - theme::titleBar) / 2, titleY});
    // The keys are set here, but what closing does is for the caller to attach, through the
    // `close` button in the returned parts.
    close.keys = {Key::Escape, Key::PadB};
    return {root, sheet, heading, close};
}

Image& addDimmer(Object parent, Color color) {
    return addGroup(parent, "dimmer").add<Image>(ImageSettings{.color = color, .stretch = true});
}

Slider& addSlider(Object parent, std::string_view name, Vec2 at, SliderSettings settings, Color color) {
    const Object object = addGroup(parent, name, at);
    // The direction doubles as an index into `Vec2`, so horizontal must be 0 and vertical 1.
    const int axis = int(settings.direction);
    // Half a handle at each end, so that the handle stays within the slider's size at both
    // extremes: a length of 300 leaves a track of 268.
    settings.inset = kHandleSize / 2;
    Vec2 track(kTrackWidth);
    track[axis] = settings.size[axis] - 2 * settings.inset;

    addShape(object, "track", {}, {.size = track, .color = colors::white.withAlpha(0.16f), .radius = kRound});
    settings.fill = addShape(object, "fill", {},
                             {.size = track,
                              .color = color,
                              .radius = kRound,
                              .fill = axis == 0 ? Fill::Horizontal : Fill::Vertical});
    settings.handle = addShape(object, "handle", {},
                               {.size = Vec2(kHandleSize),
                                .color = theme::text,
                                .radius = kRound,
                                .border = 4,
                                .borderColor = color})
                          .object();
    return object.add<Slider>(settings);
}

Slider& addStatBar(Object parent, std::string_view name, Vec2 at, Vec2 size, float maxValue, Color color) {
    const Object object = addGroup(parent, name, at);
    return object.add<Slider>(SliderSettings{.size = size,
                                             .maxValue = maxValue,
                                             .readOnly = true,
                                             .fill = addGauge(object, "fill", {}, size, color)});
}

// Puts two children straight into `parent`, the track and the fill, and returns the fill. It fills
// along the longer side; a square one fills horizontally.
Image& addGauge(Object parent, std::string_view name, Vec2 at, Vec2 size, Color color) {
    addShape(parent, "track", at, {.size = size, .color = colors::white.withAlpha(0.16f), .radius = kRound});
    return addShape(parent, name, at,
                    {.size = size,
                     .color = color,
                     .radius = kRound,
                     .fill = size.x >= size.y ? Fill::Horizontal : Fill::Vertical});
}

Toggle& addToggle(Object parent, std::string_view name, std::string_view caption, Vec2 at, float width,
                  bool isOn) {
    const Object row = addGroup(parent, name, at);
    // The caption ends 80 short of the right edge, which leaves 16 before the switch of 64. At a
    // width of 400 it spans -200 to 120 and the switch 136 to 200.
    addLabel(row, "caption", caption, {-40, 0},
             {.style = theme::strong, .size = {width - 80, 56}, .align = Align::Left, .wrap = true});
    const Vec2 switchAt{width / 2 - 32, 0};
    const Object on = addGroup(row, "on", switchAt), off = addGroup(row, "off", switchAt);
    addSwitch(on, true);
    addSwitch(off, false);
    return row.add<Toggle>(
        ToggleSettings{.size = {width, theme::touch}, .isOn = isOn, .onMark = on, .offMark = off});
}

InputField& addInputField(Object parent, std::string_view name, std::string_view placeholder, Vec2 at,
                          float width, int maxLength) {
    const Vec2 size{width, theme::touch};
    const Object field = addGroup(parent, name, at);
    field.add<Image>(ImageSettings{.size = size,
                                   .color = theme::sunken,
                                   .radius = theme::buttonRadius,
                                   .border = 1.5f,
                                   .borderColor = colors::white.withAlpha(0.25f)});
    LabelSettings line{.style = {Font::Body, 24}, .size = {width - 40, 48}, .align = Align::Left};
    Text& label = addLabel(field, "typed text", "", {}, line);
    // Changed after the typed text is built, so that the placeholder shares its font, box and
    // alignment but looks fainter.
    line.style.color = theme::mutedText.withAlpha(0.7f);
    return field.add<InputField>(
        InputFieldSettings{.size = size,
                           .label = label,
                           .placeholder = addLabel(field, "placeholder", placeholder, {}, line).object(),
                           .maxLength = maxLength,
                           .caretColor = theme::accent});
}

ScrollView& addScrollList(Object parent, std::string_view name, Vec2 at, Vec2 size, Direction direction) {
    const Object list = addGroup(parent, name, at);
    // The content's origin is the edge where the list begins, so items are laid out from there:
    // 400 by 600 gives {0, 300} when vertical and {-200, 0} when horizontal.
    const Vec2 start = direction == Direction::Vertical ? Vec2(0, size.y / 2) : Vec2(-size.x / 2, 0);
    return list.add<ScrollView>(ScrollViewSettings{
        .size = size, .direction = direction, .content = addGroup(list, "content", start)});
}

Text& addCoinBadge(Object parent, std::string_view name, Vec2 at, float width) {
    constexpr float kHeight = 48;
    const Object pill = addShape(parent, "coin badge", at,
                                 {.size = {width, kHeight},
                                  .color = theme::panel,
                                  .radius = kRound,
                                  .border = 1,
                                  .borderColor = theme::hairline})
                            .object();
    // Centres the coin in the pill's round left end: at a width of 192 it goes to -72, half the
    // height from the edge at -96.
    addCoin(pill, {(kHeight - width) / 2, 0}, 34);
    return addLabel(pill, name, "0", {16, 0},
                    {.style = theme::price, .size = {width - 72, kHeight}, .align = Align::Right});
}

} // namespace kickstand
