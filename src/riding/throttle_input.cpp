/*
 * Applies the player's choice between a throttle slider and buttons, and feeds the slider's value
 * to the camera's BikeCamera. The preference is the source of truth: start and change write it,
 * then send for findparts, which reads it back and sets up the controls and the bike.
 */
#include "riding/throttle_input.h"

#include "platform/prefs/prefs.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "riding/bike_control.h"
#include "riding/camera/bike_camera.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

constexpr float kApplyDelay = 0.1f;
constexpr std::string_view kSliderCaption = "Throttle:\nSlider";
constexpr std::string_view kButtonCaption = "Throttle:\nButton";

} // namespace

void throttlesettings::start() {
    if (!prefs().has(keys::throttleIsSlider))
        prefs().setInt(keys::throttleIsSlider, 0);
    send("findparts");
}

Operations throttlesettings::operations() const {
    static constexpr Operation table[] = {operation<&throttlesettings::findparts>("findparts")};
    return table;
}

Sequence throttlesettings::findparts() {
    co_await wait(kApplyDelay);
    isslider = prefs().getInt(keys::throttleIsSlider) == 1;
    const Object control = find("Control");
    control.child(0).setActive(isslider);
    control.child(1).setActive(!isslider);
    // With buttons the label keeps its present text, which change has already set if the player
    // has just switched.
    if (isslider)
        find<Text>("throttletext").setText(kSliderCaption);
    if (auto* bike = tryFind("mopo").tryGet<BikeControl>())
        bike->sliderison = isslider;
}

void throttlesettings::change() {
    isslider = !isslider;
    find<Text>("throttletext").setText(isslider ? kSliderCaption : kButtonCaption);
    // Must be stored before findparts runs, because that reads the preference again and would
    // otherwise undo the switch.
    prefs().setInt(keys::throttleIsSlider, isslider);
    send("findparts");
}

void gasslider::changeevaluee() {
    cameraa.get<BikeCamera>().BikeAccelForward(object().get<Slider>().value());
}

// Resets the slider and also passes on the zero itself, so that releasing the throttle does not
// depend on the slider reporting its new value.
void gasslider::exittt() {
    object().get<Slider>().setValue(0);
    cameraa.get<BikeCamera>().BikeAccelForward(0);
    cameraa.get<BikeCamera>().BikeAccelForward22();
}

} // namespace kickstand
