#pragma once

#include "garage/bike_record.h"
#include "garage/menu_behaviour.h"
#include "shared/keys.h"

namespace kickstand {

class sliderpaintchange;
enum class Showplace;

/// The tag of every bike that the garage puts on show.
inline constexpr std::string_view kShownBikeTag = "rendermopo";

/// The children of "garageparent".
enum class Room { Workshop, Showroom, ParkingHall };

/// The models of a shop tab on one day, all different and in rising order. The first tab always has the
/// starter.
std::vector<int> shopSelection(int category, int dayNumber, int count);

/// The garage, on "renderplace": the bike on display, the bike in use, the shop row and the parking hall. Its
/// four topics have a file each in controller/.
class rendercamera : public MenuBehaviour {
public:
    int mopo = 0; ///< The model on display.

    Object coinobject;    ///< The coin label.
    Object camerapivot;   ///< Carries the camera.
    Object maalauspaikka; ///< The paint stand.

    /// The markers of the parking hall's slots.
    std::array<Object, kParkingSlotCount> varastoruudut;

    bool working = true;    ///< The view is free, so a drag may turn it.
    bool maalaanyt = false; ///< The paint stand is open, and a drag turns that instead.
    bool siirtyy = false;   ///< The player has moved the selection in the shop or the hall.

    int category = 0;            ///< The shop's tab.
    int pyorienmaara = 10;       ///< Bikes in the shop row.
    int valittukauppamopo = 0;   ///< The selected bike of the shop row.
    int valittuvarastoruutu = 0; ///< The selected parking slot.
    bool varastossa = false;     ///< The hall was opened last, not the shop.

    /// The stages that the display bike shows, by `PartSlot`.
    std::array<int, kPartSlotCount> osakaytossa{};

    /// The conditions of the bike in use, as last loaded.
    std::array<float, kRecordedPartCount> osankunto{100, 100, 100, 100, 100, 100, 100};

    void start() override;
    void update() override;
    void fixedUpdate() override;
    Operations operations() const override;

    // The display.

    /// The display bike "mopo1", or nothing while it is away. A shop or hall copy may have the same name.
    Object displayBike() const { return displayBike_; }

    /// Puts the selected model on display, in place of every bike on show.
    void loadmymoped();
    void nextmopo();
    void previousmopo();

    /// Puts a model on display, whichever is selected.
    void teemopo(int bike);

    /// Replaces the display bike with the preview copy "mopo33".
    void activate();

    /// Destroys every bike on show.
    void disable();

    void showRoom(Room room);

    /// Shows the exhaust, rims, fork and disc of `osakaytossa`.
    void vaihaosatnaytille();

    /// Sets `osakaytossa` to the stages installed on the model.
    void loadShownStages();
    void resettuness();

    /// Saves the stats that the selected model rides with, whatever a shop has previewed since.
    void saveRideStats();

    /// For debugging: grants coins, and erases the saved game before granting them.
    void rahhoo();
    void deletee();

    // The bike in use.

    /// Opens the ride choice, unless a part is worn out.
    void tarkastakuntoo();

    /// Wears the parts by one ride.
    void vahennaosienkuntoa();

    /// Loads `osankunto`.
    void lataaosienkunnot();

    /// Makes a model the bike in use without payment, and reloads the garage.
    void mopoooo(int moposs);

    void buybike();

    /// Allows or forbids what needs a bike in use.
    void setBikeButtonsInteractable(bool interactable);

    // The shop row.

    /// Opens the shop row of `category`.
    void mopokauppaan();

    /// Open the shop's first, second and third tab.
    void mopoiksi() { openShopTab(0); }
    void mopoiksi2() { openShopTab(1); }
    void mopoiksi3() { openShopTab(2); }

    /// Select the next and the previous bike of the row.
    void nextkauppamopo() { browseShop(1); }
    void prevkauppamopo() { browseShop(-1); }

    /// The action button of the shop and the hall.
    void ostanappia();

    /// The selected shop bike or slot marker, or nothing.
    Object selection() const;

    // The parking hall.

    /// Select the next and the previous slot.
    void seuraavavarastomopo() { browseHall(1); }
    void prevvarastomopo() { browseHall(-1); }

    /// Swaps with, takes from or stores into the selected slot.
    void selectvarastoslot();

    /// Empties the info panel that the shop and the hall share.
    void clearBikeInfo();

private:
    Sequence findparts();
    void applyFirstRunDefaults();
    void countDisplay();
    void browseModels(int step);
    void turnView();

    /// Loads the model's installed stages and shows them, a moment later.
    Sequence vaihaosat();

    Object copyModel(int model, Showplace showplace, Vec3 position, Vec3 angles);

    /// From the shop or the hall, with the bike in use on display.
    void returnToWorkshop();

    void openShopTab(int tab);
    void browseShop(int step);
    void showShopInfo();
    void setActionText(std::string_view text);
    void movePivotToSelection();

    /// A moment after the shop opens, gives its bikes their stock swingarms and numbers their holders.
    Sequence varmistakauppaa();

    /// A moment after the shop opens, shows its info again.
    Sequence varmistakauppavaihto();

    /// Opens the parking hall, one bike at a time.
    Sequence varastoon();
    void browseHall(int step);
    void showSlotInfo();

    /// Paints the display bike, and the bike in the selected slot, a moment later.
    Sequence maalaabike();
    Sequence maalaabike2();
    sliderpaintchange& painter() const;

    /// Lines the display bike's rear wheel up with its axle, a moment later.
    Sequence varastovarm();

    Object displayBike_;
    Vec2 fp; ///< Where the dragging finger came down; pixels.
};

} // namespace kickstand
