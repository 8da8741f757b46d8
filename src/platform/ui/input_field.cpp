#include "platform/ui/input_field.h"

#include "platform/ui/drawing/overlay_painter.h"
#include "platform/ui/text.h"
#include "platform/world.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr long kBlinkFrames = 32;
constexpr std::string_view kCutMark = "\u2026"; ///< Before the shown end of a line too long for the field.

/// Whether a byte of UTF-8 is the first of a character.
bool startsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

} // namespace

void InputField::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    if (settings_.label)
        showTail();
    if (settings_.placeholder)
        settings_.placeholder.setActive(text_.empty());
    onValueChanged(text_);
}

/// A line longer than the field keeps its letters' size: the field shows its end, where the player types.
void InputField::showTail() {
    Text& label = *settings_.label;
    std::string_view tail = text_;
    label.setText(tail);
    while (label.layout().fontSize < label.fontSize() && !tail.empty()) {
        tail.remove_prefix(1);
        while (!tail.empty() && !startsCharacter(tail.front()))
            tail.remove_prefix(1);
        label.setText(std::string(kCutMark) + std::string(tail));
    }
}

void InputField::type(std::string_view typed) {
    std::string longer = text_;
    auto length = std::ranges::count_if(longer, startsCharacter);
    for (char byte : typed) {
        if (std::uint8_t(byte) < ' ')
            continue;
        if (startsCharacter(byte) && ++length > settings_.maxLength)
            break;
        longer += byte;
    }
    setText(longer);
}

void InputField::eraseLast() {
    const auto last = std::find_if(text_.rbegin(), text_.rend(), startsCharacter);
    if (last != text_.rend())
        setText(std::string(text_.begin(), last.base() - 1));
}

void InputField::paint(OverlayPainter& painter) {
    if (!focused_ || !settings_.label || world().clock().frameCount() / kBlinkFrames % 2 != 0)
        return;
    const TextLayout& layout = settings_.label->layout();
    const Vec2 middle = layout.end + Vec2(0.08f, 0.36f) * layout.fontSize;
    painter.image({.size = {2, 1.1f * layout.fontSize}, .color = settings_.caretColor},
                  toLocal(Vec2(settings_.label->object().transformPoint({middle, 0}))));
}

} // namespace kickstand
