/*
 * Turns a finger's place along the slider into a value, and the value back into a place for the
 * handle and the fill. Finger and handle share the line that localPointAt() draws, so they agree.
 */
#include "platform/ui/slider.h"

#include "platform/ui/image.h"

namespace kickstand {

Slider::Slider(const SliderSettings& settings)
    : Control(settings.size, !settings.readOnly), settings_(settings) {}

void Slider::setValue(float value) {
    value = clamp(settings_.wholeNumbers ? std::round(value) : value, minValue(), maxValue());
    // NaN is unequal even to itself, so it needs its own test to stay out of the stored value.
    if (value == settings_.value || std::isnan(value))
        return;
    settings_.value = value;
    showValue();
    onValueChanged(value);
}

Vec2 Slider::screenPointAt(float share) const {
    constexpr float kNudge = 0.5f; // units, so that rounding cannot miss the slider or fall short of its end
    const float outwards = share <= 0 ? -1.0f : share >= 1 ? 1.0f : 0.0f;
    Vec3 point = localPointAt(share);
    // At either end, an inset above one unit leaves room to nudge outwards; with less, the nudge
    // goes inwards to stay on the slider.
    point[int(settings_.direction)] += outwards * (settings_.inset > 2 * kNudge ? kNudge : -kNudge);
    return Vec2(object().transformPoint(point));
}

void Slider::dragged(const Pointer& pointer) {
    const int axis = int(settings_.direction);
    const float share =
        inverseLerp(localPointAt(0)[axis], localPointAt(1)[axis], toLocal(pointer.position)[axis]);
    setValue(share == 1 ? maxValue() : lerp(minValue(), maxValue(), share));
}

Vec3 Slider::localPointAt(float share) const {
    const int axis = int(settings_.direction);
    Vec3 point;
    // A width of 320 with an inset of 20 runs from -140 to 140.
    point[axis] = (size[axis] - 2 * settings_.inset) * (clamp01(share) - 0.5f);
    return point;
}

void Slider::showValue() {
    const float share = inverseLerp(minValue(), maxValue(), value());
    if (settings_.fill)
        settings_.fill->fillAmount = share;
    if (settings_.handle)
        settings_.handle.setLocalPosition(localPointAt(share));
}

} // namespace kickstand
