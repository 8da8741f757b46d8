#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class rendercamera;

/// Local positions of a window under "Canvas". A window is always there: it opens by moving to the centre of
/// the screen and closes by moving to any of the places far outside it.
inline constexpr Vec3 kWindowOpen{0, 0, 0};
inline constexpr Vec3 kWindowAside{9990, 0, 0};
inline constexpr Vec3 kWindowAsideRaised{9990, 150, 0};
inline constexpr Vec3 kWindowFarAside{99990, 0, 0};
inline constexpr Vec3 kWindowFarAsideRaised{99990, 150, 0};

inline constexpr std::string_view kLoadingTrack = "Loading track...\n";

/// What the behaviours of the garage and its menus all do to the scene's named objects.
class MenuBehaviour : public Behaviour {
protected:
    rendercamera& garage() const;

    void moveWindow(std::string_view name, Vec3 localPosition) const;
    void setText(std::string_view name, std::string_view text) const;
    void setInteractable(std::initializer_list<std::string_view> buttons, bool interactable) const;
    void playButtonSound() const;

    /// The answer to too few coins.
    void openCoinShop() const { moveWindow("shopmenu", kWindowOpen); }

    /// Without a text, the overlay keeps the one that it had last.
    void showLoading(std::string_view text = {}) const;

    /// Saves the stats of the displayed bike for the ride, and leaves the garage.
    void startRide(int scene) const;
};

} // namespace kickstand
