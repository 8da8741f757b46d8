/*
 * Drives small displays: a turntable, a mirrored picture, two self-filling gauges, a pager and
 * screen captures. The gauges share one setter that stores the value and redraws picture and text,
 * and the repeating gauge overrides it to wrap the value first. The steps are per frame, so their
 * speed follows the frame rate.
 */
#include "garage/menus/menu_widgets.h"

#include "platform/render/graphics.h"

#include <fmt/core.h>

#include <algorithm>

namespace kickstand {
namespace {

// Each is for one frame.
constexpr float kTurntableDegrees = 0.5f;
// With the default maximum of 2, a gauge is full after 233 frames.
constexpr float kFillStep = 0.0086f;
constexpr float kProgressStep = 0.0273f;

} // namespace

void renderpyoritys::update() {
    if (pyorii)
        object().rotate({0, kTurntableDegrees, 0});
}

void RTtest::start() {
    // Copies again at every interval, so a texture swapped on the source is picked up at the next
    // one.
    repeat(0, refresh, [this] { SimulateRenderTexure(); });
}

void RTtest::SimulateRenderTexure() {
    object().get<RawImage>().texture = find<RawImage>("renderimage").texture;
}

void RadialFill::update() {
    setCurrentValue(currentValue + kFillStep);
}

void RadialFill::setCurrentValue(float value) {
    // Clamping stops the gauge at its maximum although `update` keeps adding. The picture and text
    // take the share of the maximum: 1 of 2 gives 0.5 and "50.00%".
    currentValue = clamp(value, minValue, maxValue);
    fillImage->fillAmount = currentValue / maxValue;
    displayText->setText(fmt::format("{:.2f}%", currentValue / maxValue * 100));
}

void RadialProgress::update() {
    setCurrentValue(CurrentValue() + kProgressStep);
}

void RadialProgress::setCurrentValue(float value) {
    // The event fires before the value wraps, so a listener that asks for `CurrentValue()` still
    // gets the previous one. A value of 2.02 with maximum 2 then carries on from 0.02.
    if (value > maxValue)
        onProgressComplete();
    RadialFill::setCurrentValue(std::fmod(value, maxValue));
}

void RadialProgress::OnProgressComplete() {
    log().info("Progress Complete");
}

void UIManager::awake() {
    const std::vector<UIScreen*> pages = object().getAllBelow<UIScreen>();
    screens.assign(pages.begin(), pages.end());
}

void UIManager::setScreenID(int id) {
    const int count = int(screens.size());
    // With three pages, 3 becomes 0 and -1 becomes 2.
    _screenID = id >= count ? 0 : id < 0 ? count - 1 : id;
    for (int index = 0; index < count; ++index)
        screens[index]->SetActive(index == _screenID);
}

Texture RenderTextureFree::Capture(World& world) {
    return Capture(world, {0, 0, world.screenSize().x, world.screenSize().y}, 0, 0);
}

Texture RenderTextureFree::Capture(World& world, Rect rect, int destX, int destY) {
    const Texture screen = world.graphics().captureScreen();
    const int left = roundToInt(rect.x), bottom = roundToInt(rect.y);
    const int width = roundToInt(rect.width), height = roundToInt(rect.height);

    Texture picture{.width = destX + width, .height = destY + height, .mipmapped = false};
    picture.pixels.assign(std::size_t(picture.width) * picture.height, colors::black);
    // The loop bounds clip the rectangle to the screen; what lies outside stays black. With `left`
    // at -10, x starts at 10, which reads screen column 0.
    for (int y = std::max(0, -bottom); y < std::min(height, screen.height - bottom); ++y)
        for (int x = std::max(0, -left); x < std::min(width, screen.width - left); ++x)
            picture.at(destX + x, destY + y) = screen.at(left + x, bottom + y).unpacked().withAlpha(1);
    return picture;
}

} // namespace kickstand
