/*
 * Shared helpers for the menus. They look their targets up in the scene by name on each call and
 * keep no references, so an object renamed in the scene must be renamed here or at the caller too.
 */
#include "garage/menu_behaviour.h"

#include "garage/garage_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "riding/sound/sound_player.h"
#include "riding/spawn/bike_spawn.h"

namespace kickstand {

rendercamera& MenuBehaviour::garage() const {
    return find<rendercamera>("renderplace");
}

void MenuBehaviour::moveWindow(std::string_view name, Vec3 localPosition) const {
    find(name).setLocalPosition(localPosition);
}

void MenuBehaviour::setText(std::string_view name, std::string_view text) const {
    find<Text>(name).setText(text);
}

void MenuBehaviour::setInteractable(std::initializer_list<std::string_view> buttons,
                                    bool interactable) const {
    for (std::string_view name : buttons)
        find<Button>(name).interactable = interactable;
}

void MenuBehaviour::playButtonSound() const {
    find<sound1>("sound1").soitabuttonpush();
}

void MenuBehaviour::showLoading(std::string_view text) const {
    bikespawn& popups = find<bikespawn>("bikespawn");
    // An empty text leaves the popup's current text in place.
    if (!text.empty())
        popups.loadingtext = text;
    popups.makeloading();
}

void MenuBehaviour::startRide(int scene) const {
    // Saved first, while the garage of the current scene is still there to ask.
    garage().saveRideStats();
    loadScene(scene);
}

} // namespace kickstand
