/*
 * Ends popups by counting physics steps, one behaviour upwards to a limit and the other down to
 * zero.
 */
#include "riding/spawn/popups.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kickstand {

namespace {

// Each per physics step.
constexpr float kGrowth = 0.005f;
constexpr float kFade = 0.01f;
constexpr float kRise = 0.1f;

} // namespace

void coinprefab::fixedUpdate() {
    if (isnewrecord) {
        kasvaja += kGrowth;
        object().setLocalScale(Vec3(kasvaja));
    } else {
        aarvo -= kFade;
        object().translate(kUp * kRise);
        object().child(0).get<Image>().color = colors::white.withAlpha(aarvo);
        object().get<Text>().color = colors::white.withAlpha(aarvo);
    }
    // With the defaults the object goes on step 51, when its alpha has fallen to about 0.49.
    if (++mytime > maxtime)
        object().destroy();
}

void timerr::fixedUpdate() {
    if (--timerrr < 1)
        object().destroy();
}

} // namespace kickstand
