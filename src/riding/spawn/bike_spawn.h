#pragma once

#include "platform/core/behaviour.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"
#include "shared/keys.h"

#include <array>

namespace kickstand {

enum class PartCategory;

/// Creates the player's bike in a ride, and in every scene makes the popups and the loading overlay. Sits on
/// "bikespawn".
class bikespawn : public Behaviour {
public:
    void start() override;
    Operations operations() const override;

    // The bike (bike_spawn.cpp).

    std::array<Object, 3> spawnpoints;
    Object
        nearestspawnpoint; ///< Where the next bike appears. A scene that leaves it empty starts without one.
    Template playerrigid;  ///< A loose rider, for `createrigid`.
    Template explosion;
    MaterialPtr lavamaterial;
    Sprite mittarihidas; ///< The slow speedometer's dial.

    int moponumero = 0;                ///< Model of the last bike spawned.
    int maa = 0;                       ///< The RideSelector at the last spawn.
    std::array<int, 10> osakaytossa{}; ///< That model's part stages, by PartSlot.

    /// Chooses the spawn point nearest to the bike for the next spawn; a tie changes nothing.
    void checknearestpoint();

    /// Spawns the bike again after a restart.
    void restarttianow();

    /// Spawns the bike at "spawnplace".
    void createplayermoped();

    /// Reads the model's part stages into `osakaytossa`.
    void tuunaaomamopo();

    /// Puts a copy of `playerrigid` in the rider's place.
    void createrigid();
    void createexplosion();
    void createenemyexplosion();

    // Part variants and colours from the saved game (bike_spawn_parts.cpp).

    MaterialPtr chassismaterial = std::make_shared<Material>();
    MaterialPtr vanne1material = std::make_shared<Material>(); ///< First rim.
    MaterialPtr vanne2material = std::make_shared<Material>(); ///< Second rim.
    MaterialPtr bodymaterial = std::make_shared<Material>();
    MaterialPtr seatmaterial = std::make_shared<Material>();

    /// Shows the ridden bike's part levels, then colours it.
    void changeparts();

    /// A second later, hooks up the skid marks and shows the ridden bike's part levels.
    Sequence changeparts3();

    /// Show part levels on the garage's copy. The garage passes the model on display.
    void changeparts2(int model);
    void changepartsmenu();
    void colorize();

    // A new player, and starting over (bike_spawn_profile.cpp).

    /// Names the player, writes the first records and says hello.
    void newplayergarage();
    Sequence newplayer33();
    Sequence newplayer22();
    void newplayer() {}

    /// Erases everything saved but the manual-gearbox flag, and loads the garage.
    void resetcareer();

    // Popups (bike_spawn_popups.cpp). A caller first writes the field that the popup shows.

    Template coinprefab;   ///< A text and a `coinprefab` on the root, an image as child 0.
    Template coinprefab2;  ///< A hint: a `timerr` on the root, a text as child 0.
    Template loadingicon;  ///< The overlay: a text as child 0.
    Template loadingicon2; ///< A second overlay of the same shape.

    float coins = 0;
    float laptime = 0;
    int expkerroin = 1; ///< Experience factor.
    int multicoins = 0; ///< Room score of the lap.
    std::string loadingtext = "Loading...";

    void makeloading();
    void makeloading2();

    void spawncoins();
    void spawncoinsbowling();
    void spawncoinsbowling2();
    void spawncoinsbowling3();
    void spawncantpaint();
    void spawncoinsnear();
    void spawnexp();
    void spawnexp2();
    void spawnexp3();
    void spawndrifttext();  ///< The result of a drift lap.
    void spawndrifttext2(); ///< The time of a wheelie lap.
    void spawncoinslap();
    void spawnmaainfo2(); ///< How to start a drift.
    void spawncoinswheelie();
    void spawncheckpoint();
    void spawncheckpoint2();
    void spawncheckpointreset();
    void spawnkuljetus(); ///< A taxi delivery.
    void spawnstuntcoins3();
    void spawnhidden();
    void spawnstorebike2();
    void spawnstorebike();
    void spawnkisaalkaa(); ///< "The race starts": 3, 2 and 1.
    void spawnkisaalkaa2();
    void spawnkisaalkaa3();
    void spawnstuntcoins5();
    void spawncoinspoltto(); ///< Burnout coins.

    /// A copy of `coinprefab` that shows `text`, `height` canvas units above the middle of the screen.
    class coinprefab& showPopup(float height, std::string_view text);

private:
    Object spawnBike(Object place);
    Object copyAtCanvas(const Template& recipe);
    Object copyOntoCanvas(const Template& recipe);
    Object showCentred(const Template& recipe, std::string_view text);
    void showPartLevels();
    int storedLevel(int model, PartCategory category) const;
};

} // namespace kickstand
