/*
 * Scales a root object so that `kCanvasSize` fits the screen whole, then has each `Anchor` below
 * it work out its place from the same scale.
 */
#include "platform/ui/canvas.h"

#include "platform/core/scene.h"
#include "platform/ui/ui.h"

namespace kickstand {

Object Canvas::create(Scene& scene, std::string_view name) {
    const Object root = scene.create(name);
    root.add<Canvas>().fitScreen();
    return root;
}

float Canvas::scaleFor(Vec2 screenSize) {
    // The floor keeps a screen of zero size from making the divisor in `Anchor::fitScreen` zero.
    return glm::max(glm::min(screenSize.x / kCanvasSize.x, screenSize.y / kCanvasSize.y), 1e-3f);
}

void Canvas::fitScreen() {
    const Vec2 screen = world().screenSize();
    object().setPosition({screen / 2.0f, 0}).setLocalScale(Vec3(scaleFor(screen)));
    for (Anchor* anchor : object().getAllBelow<Anchor>())
        anchor->fitScreen();
}

void Canvas::onEnable() {
    fitScreen();
    world().ui().canvases_.push_back(this);
}

void Canvas::onDisable() {
    std::erase(world().ui().canvases_, this);
}

Object Anchor::pin(Object object, Vec2 edge, Vec2 offset) {
    object.add<Anchor>(edge, offset).fitScreen();
    return object;
}

void Anchor::fitScreen() {
    const Vec2 screen = world().screenSize();
    if (screen == fitted_)
        return;
    fitted_ = screen;
    // On 2560 by 1080 the scale is 1.5, so `edge::right` lies 2560 / 3 = 853.3 units from the
    // centre.
    object().setLocalPosition({edge_ * screen / (2 * Canvas::scaleFor(screen)) + offset_, 0});
}

} // namespace kickstand
