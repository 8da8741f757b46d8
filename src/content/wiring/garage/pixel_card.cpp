/*
 * Lays an image on a pixel rectangle in canvas units, rebuilding it when the screen's size
 * changes.
 */
#include "content/wiring/garage/pixel_card.h"

#include "platform/ui/canvas.h"
#include "platform/world.h"

namespace kickstand {

void PixelCard::update() {
    const Vec2 screen = world().screenSize();
    if (screen == fitted_ || !place)
        return;
    fitted_ = screen;
    if (sheet_)
        sheet_.destroy();

    const float scale = Canvas::scaleFor(screen);
    const Rect rect = place(screen);
    const Vec2 centre = rect.centre();
    ImageSettings settings = look;
    settings.size = Vec2(rect.width, rect.height) / scale;
    settings.blocksTouches = false;
    // From upper left, y down, to the middle, y up: at scale 2 on 800 by 600, (600, 100) becomes
    // (100, 100).
    sheet_ =
        object().addChild("sheet", {(centre.x - screen.x / 2) / scale, (screen.y / 2 - centre.y) / scale, 0});
    sheet_.add<Image>(settings);
}

} // namespace kickstand
