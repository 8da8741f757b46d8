/*
 * Pins a titled panel to the bottom edge of the `riding` object, which it looks up by name in the
 * scene, and gives it a countdown.
 */
#include "content/screens/ride/start_hint.h"

#include "content/screens/widgets.h"
#include "platform/core/scene.h"
#include "riding/spawn/popups.h"

namespace kickstand {

void addStartHint(Scene& scene, std::string_view title, std::string_view text) {
    constexpr Vec2 kSize{kRideHintWidth, 112};
    constexpr float kSeconds = 8;
    const Object hint =
        addAnchored(scene.find("riding"), "start hint", edge::bottom, {kHintRightOfMiddle, 80});
    addShape(hint, "back", {}, {.size = kSize, .color = theme::panel, .radius = theme::panelRadius});
    addLabel(hint, "hint title", title, {0, 28}, {.style = {Font::Heading, 28, theme::gold}});
    addLabel(hint, "hint text", text, {0, -16}, {.size = {kSize.x - 2 * theme::margin, 52}, .wrap = true});
    // The timer is set in steps, not seconds: with a step of 0.02 the 8 seconds would be 400.
    hint.add<timerr>().timerrr = kSeconds / kStepTime;
}

} // namespace kickstand
