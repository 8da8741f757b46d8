// The buttons of the ride choice that are not cases of the menu hub.
#pragma once

#include "garage/menu_behaviour.h"
#include "platform/ui/image.h"

namespace kickstand {

/// A row of the challenge list. Its child 1 is the marker.
class startchallenge : public MenuBehaviour {
public:
    int challengenumber = 1;

    /// The markers of a won, a locked and an open challenge.
    Sprite gold, lockk, tyhja;

    bool iswon = false;
    bool unlocked = false;

    /// Opens a won challenge and the first of each page, and locks the others.
    void check();
    void click();
    void showMarker(const Sprite& marker);
};

/// The level picker of the challenge course. Its child 0 shows the level.
class startchallenge1 : public MenuBehaviour {
public:
    int haasterata = 0;    ///< The chosen level, from 0.
    int maxhaasterata = 0; ///< The highest level reached.

    void start() override;
    void minuslevel();
    void pluslevel();

    /// Starts the chosen level.
    void starttiiny();

private:
    void showLevel();
};

/// Starts the town scene with the ride that was stored last.
class startcompeti : public MenuBehaviour {
public:
    void pressnow();
};

/// A button that starts one of three tracks. Its child 0 is a label for a locked track, and all are open.
class selecttrack : public MenuBehaviour {
public:
    explicit selecttrack(int ride) : maanumero(ride) {}

    int maanumero; ///< The track's RideSelector.

    void start() override;
    void click();
};

/// Expert mode, in which the rider changes gear by hand.
class expertmodee : public MenuBehaviour {
public:
    bool paalla = false; ///< Expert mode is on.
    bool ready = false;  ///< `click` applies the toggle.

    /// Sets "Toggle", and removes "gearbutton" unless the selected model is ridden with it.
    void start() override;
    void click();
};

/// The track choice of the online mode.
class trackselectia : public Behaviour {
public:
    void start() override { selectrack(0); }
    void selectrack(int trackkk);
};

} // namespace kickstand
