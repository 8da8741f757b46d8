#pragma once

#include "platform/ui/control.h"

namespace kickstand {

class Image;

struct SliderSettings {
    Vec2 size{320, 64};
    Direction direction = Direction::Horizontal; ///< The value grows to the right, or upwards.
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    float inset = 0;       ///< The handle stops this far from each end; beyond it, a finger gives the limit.
    bool readOnly = false; ///< A gauge, which fingers do not move.
    Ref<Image> fill;       ///< Its fill amount shows the value.
    Object handle;         ///< A child, moved along the slider.
};

class Slider : public Control {
public:
    explicit Slider(const SliderSettings& settings = {});

    Event<float> onValueChanged;
    Event<> onRelease;

    float value() const { return settings_.value; }
    float minValue() const { return settings_.minValue; }
    float maxValue() const { return settings_.maxValue; }

    /// Limits the value to the range, and raises `onValueChanged` if that is a change.
    void setValue(float value);

    /// Where a finger sets the slider to `share` (0..1) of its range, in pixels.
    Vec2 screenPointAt(float share) const;

    bool yieldsToScrolling() const override { return false; }

private:
    void pressed(const Pointer& pointer) override { dragged(pointer); }
    void dragged(const Pointer& pointer) override;
    void released(const Pointer&, bool) override { onRelease(); }
    void onEnable() override { showValue(); }

    Vec3 localPointAt(float share) const;
    void showValue();

    SliderSettings settings_;
};

} // namespace kickstand
