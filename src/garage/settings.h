// The two settings that every ride applies for itself, each with the button that steps it.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// The graphics level: the sun, the view distance and the blob shadows.
class shadowsettings : public Behaviour {
public:
    int shadowison = 0; ///< The level: 0 Low, 1 High, 2 Ultra.

    void start() override;
    Operations operations() const override;

    /// Steps to the next level and saves it.
    void change();

    /// Applies the saved level a moment later, when the bike and its shadow exist.
    Sequence findparts();
};

/// Which side of the screen each of the five riding buttons is on. Its object's child 0 is the label.
class layoutsettings : public Behaviour {
public:
    int layout = 0; ///< 0 has the throttle on the right, 1 on the left.

    void start() override;
    void update() override;

    /// Switches to the other layout and saves it.
    void changesettingss();

private:
    void placeButtons();

    Vec2 placedFor_; ///< The screen size that the buttons stand right for.
};

} // namespace kickstand
