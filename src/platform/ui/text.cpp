/*
 * Keeps a text with its settings and typesets it lazily: the setters only mark the layout stale,
 * and layout() redoes it when paint() or another caller asks.
 */
#include "platform/ui/text.h"

#include "platform/ui/drawing/overlay_painter.h"
#include "platform/ui/drawing/typesetting.h"
#include "platform/ui/ui.h"

namespace kickstand {

Text::Text(TextSettings settings)
    : Graphic(settings.size, settings.color, false, false), settings_(std::move(settings)) {}

void Text::setText(std::string_view text) {
    if (text != settings_.text) {
        settings_.text = text;
        stale_ = true;
    }
}

void Text::setFontSize(float fontSize) {
    stale_ |= fontSize != settings_.fontSize;
    settings_.fontSize = fontSize;
}

const TextLayout& Text::layout() {
    // `size` is a public field that changes without a setter, so the settings keep the size last
    // typeset to compare with.
    if (stale_ || size != settings_.size) {
        settings_.size = size;
        layout_ = typeset(world().ui().fonts(), settings_);
        stale_ = false;
    }
    return layout_;
}

void Text::paint(OverlayPainter& painter) {
    if (color.a > 0 && !text().empty())
        painter.text(layout(), color, settings_.shadow, settings_.outline);
}

} // namespace kickstand
