/*
 * Queues labels, sliders and textures as settings with a centre, and later draws the queue in
 * order of depth. Callers count y downwards while fingers and the painter count it upwards, so
 * slider flips the fingers it reads and paint flips the centres it draws.
 */
#include "platform/ui/immediate.h"

#include "platform/ui/drawing/overlay_painter.h"
#include "platform/ui/drawing/typesetting.h"
#include "platform/ui/routing/input_router.h"
#include "platform/ui/ui.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kHandleSize = 20;
constexpr float kTrackWidth = 6;
constexpr float kReach = 20; // pixels beside a slider in which a finger still takes it

} // namespace

void Immediate::label(Rect rect, std::string_view text, const LabelStyle& style) {
    // The item's centre is the point that the text is aligned about: for x 10 and width 100 it is
    // 10, 60 or 110 as `align` runs from 0 to 2.
    items_.push_back({{rect.x + rect.width * float(style.align) / 2,
                       rect.y + rect.height * float(style.verticalAlign) / 2},
                      TextSettings{.text = std::string(text),
                                   .font = Font::Bold,
                                   .fontSize = style.fontSize,
                                   .color = style.color,
                                   .align = style.align,
                                   .verticalAlign = style.verticalAlign}});
}

float Immediate::slider(Rect rect, Direction direction, float value, float first, float last, Color track) {
    const int axis = int(direction);
    const Vec2 low{rect.x, rect.y}, high = low + Vec2(rect.width, rect.height);
    const Rect reach{rect.x - kReach, rect.y - kReach, rect.width + 2 * kReach, rect.height + 2 * kReach};
    const auto flipped = [&](Vec2 point) { return Vec2(point.x, ui_.world_.screenSize().y - point.y); };
    for (const InputRouter::Finger& finger : ui_.router_->fingers())
        if (!finger.onInterface && reach.contains(flipped(finger.pointer.start)))
            value =
                lerp(first, last, inverseLerp(low[axis], high[axis], flipped(finger.pointer.position)[axis]));

    Vec2 size(kTrackWidth), handle = rect.centre();
    size[axis] = high[axis] - low[axis];
    handle[axis] = lerp(low[axis], high[axis], inverseLerp(first, last, value));
    items_.push_back({rect.centre(), ImageSettings{.size = size, .color = track, .radius = kRound}});
    // Queued after the track at the same depth, so the handle is drawn on top of it.
    items_.push_back({handle, ImageSettings{.size = Vec2(kHandleSize), .radius = kRound}});
    return value;
}

void Immediate::texture(Rect rect, TexturePtr texture, Color color, int depth) {
    const Vec2 size = Vec2(rect.width, rect.height) + 1.0f; // the soft edge falls outside
    items_.push_back(
        {rect.centre(), ImageSettings{.size = size, .color = color, .sprite = {std::move(texture)}}, depth});
}

void Immediate::paint(OverlayPainter& painter, Vec2 screenSize) {
    // The sort must be stable: items of equal depth keep the order of their calls.
    std::ranges::stable_sort(items_, std::greater(), &Item::depth);
    for (const Item& item : items_) {
        // A new brush for each item resets scale, highlight and opacity. On a screen 600 high, a
        // centre at y 100 lands at 500.
        painter.brush = {.origin = {item.centre.x, screenSize.y - item.centre.y},
                         .clip = {0, 0, screenSize.x, screenSize.y}};
        if (const auto* text = std::get_if<TextSettings>(&item.look))
            painter.text(typeset(ui_.fonts(), *text), text->color, text->shadow, text->outline);
        else
            painter.image(std::get<ImageSettings>(item.look));
    }
}

} // namespace kickstand
