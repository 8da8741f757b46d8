/*
 * Sets off the speed camera's effects and opens its photo. otakuva() reads speedis, so the speed
 * has to be there before the call, and it leaves the end of the flash to suljekamera(), which it
 * starts by the name listed in operations().
 */
#include "modes/props/speed_camera.h"

#include "riding/sound/sound_player.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/number_text.h"

namespace kickstand {

namespace {

constexpr float kPopupHeight = -160;
constexpr float kFlashTime = 0.2f;

} // namespace

Operations nopeuskamera::operations() const {
    static constexpr Operation table[] = {operation<&nopeuskamera::suljekamera>("suljekamera")};
    return table;
}

void nopeuskamera::otakuva() {
    find<sound1>("sound1").soitakamera();
    find<bikespawn>("bikespawn").showPopup(kPopupHeight, "Speed: " + wholeText(speedis) + " Km/h");
    object().child(0).setActive(true);
    send("suljekamera");
}

Sequence nopeuskamera::suljekamera() {
    co_await wait(kFlashTime);
    object().child(0).setActive(false);
}

void nopeuskamera::avaakuvaisoksi() {
    find("isoparent").child(0).setActive(true);
    // The big picture takes the texture of the small one, so both show the same photo.
    find<RawImage>("isokuva").texture = find<RawImage>("nopeuskuva").texture;
    find("Canvas").child(0).setActive(false);
    setTimeScale(0);
}

} // namespace kickstand
