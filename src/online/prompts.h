// What meets the player in the garage on certain visits. Each prompt is destroyed when it is closed.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// Counts the days played and clears what lasts a day. It also quits the game on Escape, unless there is a
/// window for that key to close.
class dailybonus : public Behaviour {
public:
    Template ridermainos; ///< The promo panel, which the first new day brings.

    void start() override;
    void update() override;

private:
    void beginNewDay();
    bool hasWindowToClose() const;
};

/// "Rider advert": the promo panel.
class ridermainos : public Behaviour {
public:
    void openaddress();
    void closee() { object().destroy(); }
};

/// Asks a seasoned player, once, to rate the game.
class rate : public Behaviour {
public:
    std::string myaddress; ///< The store page.

    void start() override;
    void openmylink();
    void killme() { object().destroy(); }
};

/// The notice of the very first start. Closing it begins the player's profile.
class privacypolicy : public Behaviour {
public:
    void openprivacyy();
    void closeprivacy();
};

/// A popup that offers a reward.
class rewardd : public Behaviour {
public:
    void click();
    void killme() { object().destroy(); }
};

} // namespace kickstand
