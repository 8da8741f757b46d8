#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// On "eventtracker": each operation tells the server of one thing that the player did. The events carry no
/// name, and nobody waits for them.
class eventtracker : public Behaviour {
public:
    void rankinglistaan() { report("rankinglistaan"); }   ///< To the ranking list.
    void rankinglistaan2() { report("rankinglistaan2"); } ///< On to another of the lists.
    void avaapartsmenun() { report("avaapartsmenun"); }   ///< Opens the parts menu.
    void avaapaintmenun() { report("avaapaintmenun"); }   ///< Opens the paint menu.
    void avaatriplan() { report("avaatriplan"); }         ///< Opens the reward popup's offer.
    void ostaapartsin() { report("ostaapartsin"); }       ///< Buys a part.
    void ostaapaintin() { report("ostaapaintin"); }       ///< Buys a paint.
    void rahaosto1() { report("rahaosto1"); }             ///< "Coin purchase": opens the coin shop.
    void rahaosto2() { report("rahaosto2"); }             ///< Restores the coins from the backup.
    void rahaosto3ads() { report("rahaosto3ads"); }       ///< Asks for the coin video.
    void faceleaderiin() { report("faceleaderiin"); }     ///< To a ranking of friends.
    void experttiin() { report("experttiin"); }           ///< To expert mode.
    void shadows() { report("shadows"); }
    void invitee() { report("invitee"); }
    void sharee() { report("sharee"); }
    void restart() { report("restart"); }

    /// To the bikes, with the coins and the selected model.
    void bikesiin();
    void tracks();
    /// Asks for the video after a ride, with the coins before it pays.
    void doublecoins();
    void playday();

private:
    void report(const std::string& event);
};

} // namespace kickstand
