/*
 * Both widgets paint by handing an ImageSettings to the painter. Image keeps the one it was built
 * with and refreshes it from its public fields at each paint, while RawImage builds a new one.
 */
#include "platform/ui/image.h"

#include "platform/ui/drawing/overlay_painter.h"

namespace kickstand {

Image::Image(const ImageSettings& settings)
    : Graphic(settings.size, settings.color, settings.stretch, settings.blocksTouches),
      sprite(settings.sprite), borderColor(settings.borderColor), fillAmount(settings.fillAmount),
      settings_(settings) {}

void Image::paint(OverlayPainter& painter) {
    settings_.size = extent();
    // `color` itself is left alone, so the normal look returns at the first paint without a
    // highlight.
    settings_.color =
        painter.brush.highlight > 0 && settings_.pressedColor.a > 0 ? settings_.pressedColor : color;
    settings_.sprite = sprite;
    settings_.borderColor = borderColor;
    settings_.fillAmount = fillAmount;
    painter.image(settings_);
}

RawImage::RawImage(const RawImageSettings& settings)
    : Graphic(settings.size, settings.color, settings.stretch, settings.blocksTouches),
      texture(settings.texture), radius_(settings.radius) {}

void RawImage::paint(OverlayPainter& painter) {
    if (texture)
        painter.image({.size = extent(), .color = color, .sprite = {texture}, .radius = radius_});
}

} // namespace kickstand
