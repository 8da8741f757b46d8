/*
 * Runs the screen interface for one world: it fits the canvases to the screen, hands input to the
 * router and paints the widgets into one overlay. Controls, visibility and painting are all worked
 * out from a ScreenLayout built afresh for each call, which lists the placed widgets in drawing
 * order with their clip, control and list. Immediate items are kept apart from the widgets and
 * painted over them.
 */
#include "platform/ui/ui.h"

#include "platform/ui/canvas.h"
#include "platform/ui/drawing/fonts.h"
#include "platform/ui/drawing/overlay_painter.h"
#include "platform/ui/immediate.h"
#include "platform/ui/routing/input_router.h"
#include "platform/ui/routing/screen_layout.h"
#include "platform/ui/scroll_view.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kPressedHighlight = 0.18f;
constexpr float kPressedOpacity = 1.6f; // a see-through button turns nearly solid
constexpr float kPressedScale = 0.95f;
constexpr float kPressedLargestShrink = 6; // units, so that a wide button dips no more than a small one
constexpr float kDisabledOpacity = 0.38f;

// Every widget that belongs to a control takes on its state, so a caption fades or dips together
// with its button. Disabled wins over held.
Brush brushFor(const PlacedWidget& placed) {
    const Object object = placed.widget->object();
    const Vec3 scale = object.scale();
    Brush brush{Vec2(object.position()), Vec2(object.right()) * scale.x, Vec2(object.up()) * scale.y,
                placed.clip};

    const Control* control = placed.control;
    if (control && !control->interactable) {
        brush.opacity = kDisabledOpacity;
    } else if (control && control->isHeld() && control->showsPress()) {
        const Widget* face = control->object().tryGet<Widget>();
        // A face 64 units wide shrinks to 0.95, as 1 - 6/64 is less; one of 300 units shrinks only
        // to 0.98. The two limits meet at 120 units.
        const float shrink =
            std::max(kPressedScale, 1 - kPressedLargestShrink / std::max(face->size.x, 1.0f));
        const Vec2 centre(control->object().position());
        // Scaling about the control's centre, not the widget's own, keeps the parts together: at
        // 0.95, a label 100 pixels to the right moves in to 95.
        brush.origin = centre + (brush.origin - centre) * shrink;
        brush.right *= shrink;
        brush.up *= shrink;
        brush.highlight = kPressedHighlight;
        brush.opacity = kPressedOpacity;
    }
    return brush;
}

/// A text without a box has no size, so its place is tested with room to spare.
bool showsIn(const PlacedWidget& placed) {
    constexpr float kSlack = 256;
    const Rect rect = placed.widget->screenRect();
    // Only a side of zero gets the slack. A text of no width at x = -100 reaches from -356 to 156,
    // and so still counts on a screen that starts at 0.
    const Vec2 slack = Vec2(rect.width == 0, rect.height == 0) * kSlack;
    const Rect reach{rect.x - slack.x, rect.y - slack.y, rect.width + 2 * slack.x, rect.height + 2 * slack.y};
    return overlap(reach, placed.clip).width > 0;
}

/// Texts that show a key or the like come after the caption proper, so the first is the one.
std::string captionOf(const Control& control, const ScreenLayout& layout) {
    for (const PlacedWidget& placed : layout.widgets()) {
        const auto* text = placed.control == &control ? dynamic_cast<Text*>(placed.widget) : nullptr;
        if (text && text->font() != Font::Icons && !text->text().empty()) {
            std::string caption = text->text();
            std::ranges::replace(caption, '\n', ' ');
            return caption;
        }
    }
    return {};
}

} // namespace

Ui::Ui(World& world)
    : world_(world), fittedSize_(world.screenSize()),
      router_(std::make_unique<InputRouter>(*this, world.input())),
      immediate_(std::make_unique<Immediate>(*this)) {}

// Defined here, where the types behind the unique_ptr members are complete.
Ui::~Ui() = default;

bool Ui::isOnInterface(long finger) const {
    return std::ranges::any_of(router_->fingers(), [&](const InputRouter::Finger& each) {
        return each.pointer.id == finger && each.onInterface;
    });
}

std::vector<ControlInfo> Ui::controls() {
    const ScreenLayout screen = layout();
    std::vector<ControlInfo> found;
    for (const PlacedWidget& placed : screen.widgets()) {
        const Control* control = placed.control;
        // Captions and pictures name the control they belong to, so only the control's own entry
        // is taken and each appears once. This also passes over widgets without a control, and the
        // lists themselves.
        if (placed.widget != control || control == placed.list)
            continue;
        const std::optional<Vec2> point = screen.pointOn(*control);
        const Vec2 centre(control->object().position());
        const bool clipped = !point && !placed.clip.contains(centre);
        // For a control clipped out of view, the middle of its clip is probed. If its own list is
        // on top there, scrolling can bring the control back; if something else is, it counts as
        // merely covered. If nothing is hit, or it is in no list, it is left out.
        const PlacedWidget* listTop = clipped && placed.list ? screen.hit(placed.clip.centre()) : nullptr;
        if (!clipped || listTop)
            found.push_back({.object = control->object(),
                             .caption = captionOf(*control, screen),
                             .point = point.value_or(centre),
                             .disabled = !control->interactable,
                             .covered = !point,
                             .scrolledAway = listTop && listTop->list == placed.list});
    }
    return found;
}

void Ui::reveal(Object object) {
    // Works from the innermost list outwards, so an inner list has already moved the object when
    // the outer one looks for it.
    for (Object above = object.parent(); above; above = above.parent())
        if (auto* list = above.tryGet<ScrollView>())
            list->reveal(object);
}

bool Ui::isOnScreen(Object object) {
    const ScreenLayout screen = layout();
    return std::ranges::any_of(screen.widgets(), [&](const PlacedWidget& placed) {
        Object above = placed.widget->object();
        while (above && above != object)
            above = above.parent();
        return above && showsIn(placed);
    });
}

void Ui::beginScene() {
    beginImmediate();
}

void Ui::handleInput() {
    fitCanvases();
    router_->route();
}

// The items are cleared here and not in paint(), because overlay() may paint several times and
// each pass needs them again.
void Ui::beginImmediate() {
    immediate_->items_.clear();
}

const Overlay& Ui::overlay() {
    paint();
    // A full atlas is first rid of the letters of earlier frames, and grows only if that is not enough.
    for (bool grow = false; fonts().makeRoom(grow); grow = true)
        paint();
    return overlay_;
}

// Made on first use, whether by painting or by a text that is being typeset.
Fonts& Ui::fonts() {
    if (!fonts_)
        fonts_ = std::make_unique<Fonts>(world_.log());
    return *fonts_;
}

void Ui::fitCanvases() {
    // The exchange stores the new size and yields the old one, so the canvases are refitted once
    // for each change. World::setScreenSize() only stores the size; the canvases follow at the
    // next input, layout or paint.
    if (std::exchange(fittedSize_, world_.screenSize()) != world_.screenSize())
        for (Canvas* canvas : canvases_)
            canvas->fitScreen();
}

ScreenLayout Ui::layout() {
    fitCanvases();
    return {canvases_, world_.screenSize()};
}

void Ui::paint() {
    // Each pass starts from empty, so when overlay() paints again the last pass replaces the
    // earlier ones.
    overlay_.corners.clear();
    overlay_.indices.clear();
    overlay_.batches.clear();

    OverlayPainter painter(overlay_, fonts());
    const ScreenLayout screen = layout();
    for (const PlacedWidget& placed : screen.widgets())
        if (showsIn(placed)) {
            painter.brush = brushFor(placed);
            placed.widget->paint(painter);
        }
    immediate_->paint(painter, world_.screenSize());
}

} // namespace kickstand
