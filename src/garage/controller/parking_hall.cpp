/*
 * Shows the parked bikes and moves bikes between the hall and the player's use. The stored records
 * decide what a slot holds, and the copies standing at the markers only display it. varastoon()
 * builds those copies over several frames, so the player may browse or leave before it is done. An
 * exchange rewrites both records and then returns to the workshop.
 */
#include "garage/garage_controller.h"

#include "garage/model_record.h"
#include "garage/shops/paint_menu.h"
#include "riding/spawn/part_levels.h"

namespace kickstand {
namespace {

constexpr Vec3 kParkedOffset{0, 0.1f, -1.6f}; ///< From the slot's marker.
constexpr Vec3 kParkedAngles{0, 180, 11};
constexpr float kSecondsPerBike = 0.1f;
constexpr int kInfoTextCount = 6;

constexpr std::string_view kNumberedHolders[] = {"putkenpaikka",     "turbonpaikka", "WheelBack",
                                                 "WheelFront",       "nitronpaikka", "chassisparent",
                                                 "takarenkaanpaikka"};

/// So that look-ups by name no longer find a parked bike's holders.
void numberHolders(Object bike, int slot) {
    // Repeats until no descendant has the plain name, so holders that share a name are all
    // renamed, for slot 3 to "WheelBack3" and so on.
    for (std::string_view name : kNumberedHolders)
        while (const Object holder = bike.tryDescendant(name))
            holder.setName(joined(name, slot));
}

} // namespace

Sequence rendercamera::varastoon() {
    showLoading("Loading parking hall...");
    disable();
    valittuvarastoruutu = 0;
    // Must be set before the pivot moves, because selection() uses it to choose between a slot
    // marker and a shop bike.
    varastossa = true;
    movePivotToSelection();

    for (int slot = 0; slot < kParkingSlotCount; ++slot) {
        const GarageBikeRecord parked = GarageBikeRecord::parked(prefs(), slot);
        // `mopo` follows the loop, so afterwards it holds the model of the last slot, or 0 if that
        // one is empty.
        mopo = parked.model;
        if (mopo == 0)
            continue;
        const Object marker = varastoruudut[slot];
        const Object bike =
            copyModel(mopo, Showplace::ParkingHall, marker.position() + kParkedOffset, kParkedAngles);
        // The number is the slot, not the model: a bike of model 5 in slot 2 is "mopo2". As a
        // child of the marker it can be found by showSlotInfo().
        bike.setName(joined("mopo", slot)).setTag(kShownBikeTag).setParent(marker);
        co_await wait(kSecondsPerBike);
        if (!bike)
            co_return; // the player has left already
        // Painting comes before the renaming, while this bike's holders still have their plain
        // names. The bikes before it are already numbered, so the look-ups do not land on them.
        painter().loadvarikkocolors(parked.paint);
        numberHolders(bike, slot);
    }
    showSlotInfo();
}

void rendercamera::browseHall(int step) {
    const int slot = valittuvarastoruutu + step;
    if (slot < 0 || slot >= kParkingSlotCount)
        return;
    valittuvarastoruutu = slot;
    showSlotInfo();
    siirtyy = true;
}

// The labels follow the same cases as selectvarastoslot(), so a change to one needs a change to
// the other. They come from the records and are right even before the slot's copy has appeared.
void rendercamera::showSlotInfo() {
    const bool hasBikeInUse = GarageBikeRecord::inUse(prefs()).hasBike();
    if (GarageBikeRecord::parked(prefs(), valittuvarastoruutu).hasBike())
        setActionText(hasBikeInUse ? "Change" : "Take");
    else
        setActionText(hasBikeInUse ? "Store" : "");

    if (rendertiedot* parked = selection().tryChild(0).tryGet<rendertiedot>())
        parked->paivitavarastotiedot();
    else
        clearBikeInfo();
}

void rendercamera::clearBikeInfo() {
    for (int line = 1; line <= kInfoTextCount; ++line)
        setText(joined("bikeshoptext", line), "");
}

void rendercamera::selectvarastoslot() {
    GarageBikeRecord inUse = GarageBikeRecord::inUse(prefs());
    GarageBikeRecord parked = GarageBikeRecord::parked(prefs(), valittuvarastoruutu);
    if (inUse.hasBike() && parked.hasBike()) {
        std::swap(inUse, parked);
    } else if (parked.hasBike()) {
        inUse = parked;
        // Clearing the model is enough to empty a slot, since hasBike() looks at nothing else. The
        // other fields stay stored until the next bike overwrites them.
        parked.model = 0;
    } else if (inUse.hasBike()) {
        parked = inUse;
        inUse.model = 0;
        inUse.paint = {};
    } else {
        return;
    }
    // Both records are saved before returnToWorkshop(), which loads the bike in use again.
    inUse.saveInUse(prefs());
    parked.saveParked(prefs(), valittuvarastoruutu);
    returnToWorkshop();
    if (inUse.hasBike())
        send("maalaabike");
}

Sequence rendercamera::maalaabike2() {
    co_await wait(0.05f);
    painter().loadvarikkocolors(GarageBikeRecord::parked(prefs(), valittuvarastoruutu).paint);
}

Sequence rendercamera::varastovarm() {
    if (mopo < 1)
        co_return;
    // The bike is searched after the wait, and a wheel is aligned only if both it and the axle are
    // found.
    co_await wait(0.2f);
    const Object axle = displayBike_.tryDescendant("takarenkaanpaikka");
    for (std::string_view name : {"WheelBack", "WheelBackWheelCollider"})
        if (const Object wheel = displayBike_.tryDescendant(name); wheel && axle)
            alignRearWheel(wheel, axle);
}

} // namespace kickstand
