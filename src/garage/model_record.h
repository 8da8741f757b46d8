#pragma once

#include "garage/menu_behaviour.h"
#include "shared/keys.h"

namespace kickstand {

/// Where a copy of a bike model stands in the garage scene.
enum class Showplace { Workshop, ShopRow, ParkingHall };

/// The tune slider's gearing multiplies speed and divides acceleration by 1, give or take this.
inline constexpr float kGearingRange = 0.15f;

/// The key of how much longer than stock a model is geared.
inline std::string gearingKey(int model) {
    return joined(model, "gearing");
}

/// The record of a bike model: its name, price and stats, and the formulas that give a ride its stats. It
/// lives only in the garage; a ride reads what it saved.
class rendertiedot : public MenuBehaviour {
public:
    std::string namee = "Scooter 50cc";
    int prize = 100000; ///< The price in the shop.
    int unlocked = 0;
    int mopo = 0; ///< The model's number.

    int speed = 60; ///< Also shown as km/h.
    int acc = 50;
    int wheelie = 50;
    int maxwheeliespeed = 40;
    int grip = 100;

    // The installed stages, or those that a shop is previewing.
    int boughtrim = 1;
    int boughtmotor = 1;
    int boughtchasis = 1; ///< Swingarm.
    int boughttyre = 1;
    int boughtturbo = 1; ///< Intake.
    int boughtnitro = 1;
    int boughtpipe = 1;
    int boughtrauta = 1; ///< Wheelie bar.
    int boughthandle = 1;
    int boughtjarru = 1; ///< Brake disc.
    int boughtsuspension = 1;
    int boughtcdi = 1;

    int totalspeed = 1, totalacc = 1, totalwheelie = 1, totalgrip = 1, totaldurability = 1;

    /// The tune amounts of the parts menu's preview.
    float camshaftamount = 1, wheelamount = 1, airamount = 1;

    int horsepower = 5;
    int weight = 5; ///< Kilograms.
    std::string motortypetext = "49cc";

    /// Scale factors of the ride stats.
    float slider1 = 1, slider2 = 1, slider3 = 1;

    /// Only a copy in the workshop selects its model and saves its stats when it starts.
    Showplace showplace = Showplace::Workshop;

    void start() override;
    Operations operations() const override;

    /// The stage field of a slot.
    int& stage(PartSlot slot);

    /// Makes this the selected model.
    void checkstatus();

    /// Fills the info panel for the shop, with the price, or for the parking hall, without it.
    void paivitamyyntitiedot();
    void paivitavarastotiedot();

    /// Loads the model's installed stages, then computes and saves the ride stats.
    void lataamopontunet();

    /// As `lataamopontunet`, and then with the gearing that the tune slider was left at.
    void loadRideStats();

    /// Computes and saves the ride stats from the stage fields as they are.
    void paivitamopontunet();

    /// Saves the totals as the ride stats.
    void tallennastatsit();

    /// Shows the parts menu's preview of the stats on its five sliders.
    void calculatepowers2();

    void resettunes();
    void savetunes();

private:
    /// Saves the scale factors, a moment later.
    Sequence tallennatunet();

    void computeTotals();
    void markInstalledStages() const;
};

} // namespace kickstand
