/*
 * Turns a bike model's base figures, installed part stages and scale factors into the stats saved
 * for a ride. A workshop copy selects its model at start, loads its stages, computes the totals
 * and saves them, then repeats the last two steps if a usable gearing is stored. Shops can instead
 * change the stage fields and have the totals computed from those. The parts menu's preview has
 * formulas of its own and writes to the same total fields.
 */
#include "garage/model_record.h"

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "shared/number_text.h"
#include "shared/scenes.h"
#include "shared/stored.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr int kStatLimit = 100;

/// In the order of `PartSlot`.
constexpr int rendertiedot::*kStageFields[kPartSlotCount] = {
    &rendertiedot::boughtpipe,  &rendertiedot::boughtturbo,      &rendertiedot::boughttyre,
    &rendertiedot::boughtnitro, &rendertiedot::boughtrim,        &rendertiedot::boughtchasis,
    &rendertiedot::boughtmotor, &rendertiedot::boughthandle,     &rendertiedot::boughtrauta,
    &rendertiedot::boughtjarru, &rendertiedot::boughtsuspension, &rendertiedot::boughtcdi,
};

// Three slots are left out: those of `boughthandle`, `boughtrauta` and `boughtjarru`. Their fields
// keep the values they have, and `computeTotals` reads none of them.
constexpr PartSlot kLoadedSlots[] = {PartSlot::Exhaust,  PartSlot::Rims,       PartSlot::Motor,
                                     PartSlot::Swingarm, PartSlot::Tyres,      PartSlot::Intake,
                                     PartSlot::Nos,      PartSlot::Suspension, PartSlot::Cdi};

/// The slots that have a row of stage marks in the tuning shop.
constexpr PartSlot kMarkedSlots[] = {PartSlot::Exhaust, PartSlot::Rims, PartSlot::Disc, PartSlot::Suspension};

/// Each names a slider and, behind the model's number, a key.
constexpr std::string_view kTunes[] = {"nitro", "camshaft", "wheel", "air"};

} // namespace

void rendertiedot::start() {
    if (sceneIndex() > SceneIndex::Garage)
        return remove();
    if (showplace != Showplace::Workshop)
        return;
    prefs().setText(keys::modelName, namee);
    checkstatus();
    loadRideStats();
}

Operations rendertiedot::operations() const {
    // Lists the coroutine under the name that `paivitamopontunet` sends.
    static constexpr Operation table[] = {operation<&rendertiedot::tallennatunet>("tallennatunet")};
    return table;
}

int& rendertiedot::stage(PartSlot slot) {
    // The slot's number is the index, so a change to the order of `PartSlot` must be made in the
    // field table too.
    return this->*kStageFields[int(slot)];
}

void rendertiedot::checkstatus() {
    unlocked = 1;
    log().info(joined("unlockeddia", unlocked));
    setInteractable({"gotoplay", "openpaintmenu", "openupgradesmenu", "opendecalsmenu"}, true);
    if (const Object modelPanel = tryFind("selectglobalmopo"))
        modelPanel.setPosition(kWindowAside);
    // Saved here because a ride has no access to this record.
    prefs().setInt(keys::maxWheelieSpeed, maxwheeliespeed);
    prefs().setInt(keys::selectedModel, mopo);
    setText("bikeshoptext11", namee);
}

void rendertiedot::paivitamyyntitiedot() {
    paivitavarastotiedot();
    setText("bikeshoptext2", "Price: " + coinTextOrBlank(prize));
}

void rendertiedot::paivitavarastotiedot() {
    setText("bikeshoptext1", namee);
    setText("bikeshoptext2", "");
    setText("bikeshoptext3", joined("Power: ", horsepower, " Hp"));
    setText("bikeshoptext4", joined("Top speed: ", speed, " Km/h"));
    setText("bikeshoptext5", joined("Weight: ", weight, " Kg"));
    setText("bikeshoptext6", "Motor: " + motortypetext);
}

// Overwrites previewed stages with the stored ones, so it also undoes a preview.
void rendertiedot::lataamopontunet() {
    for (PartSlot slot : kLoadedSlots)
        stage(slot) = storedPartStage(prefs(), slot, mopo);
    markInstalledStages();
    totaldurability = prefs().getInt(joined("durability", mopo));
    // Back to neutral before computing. `loadRideStats` relies on this, as it adds the gearing to
    // `slider2`; without the reset, repeated calls would add up.
    slider1 = slider2 = slider3 = 1;
    computeTotals();
    tallennastatsit();
}

void rendertiedot::loadRideStats() {
    lataamopontunet();
    // A gearing beyond 0.15 either way is ignored and the stats just saved stand. With the default
    // figures and all stages at 1, a gearing of 0.1 turns speed 71 into 78 and acceleration 57
    // into 52.
    if (const float gearing = prefs().getFloat(gearingKey(mopo)); std::abs(gearing) <= kGearingRange) {
        slider2 += gearing;
        computeTotals();
        tallennastatsit();
    }
}

// Does not load the stored stages, so a stage that is only being previewed counts in the saved
// stats.
void rendertiedot::paivitamopontunet() {
    computeTotals();
    totaldurability = std::min(totaldurability, kStatLimit);
    tallennastatsit();
    send("tallennatunet");
}

void rendertiedot::computeTotals() {
    // These four start from the base figures and not from the old totals, so computing twice does
    // not compound. Default figures with all stages at 1 give speed 60 + 4 + 5 + 2 = 71, wheelie
    // 50 + 20 - 40 = 30 and grip 100 + 30 - 20 = 110.
    totalspeed = speed + 4 * boughtmotor + 5 * boughtturbo + 2 * boughtpipe;
    totalacc = acc + 2 * boughtmotor + 3 * boughtturbo + boughtpipe + boughtrim;
    totalwheelie = wheelie + 10 * (boughtmotor - boughtsuspension) + 20 * boughtturbo - 40 * boughtchasis;
    totalgrip = grip + 10 * (boughtsuspension - boughtmotor) + 30 * boughttyre - 20 * boughtturbo;

    totalspeed = roundToInt(slider1 * float(totalspeed) * slider2 * slider3);
    totalacc = roundToInt(slider1 * float(totalacc) / slider2 * slider3);
    totalwheelie = roundToInt(float(totalwheelie) / slider2 * slider3);
    // Grip is divided twice by `slider1` and four times by `slider3`, with rounding after each
    // pass. Merging the passes into one division could change the result.
    for (float divisor : {slider1, slider1, 1.0f, 1.0f})
        totalgrip = roundToInt(float(totalgrip) / divisor / slider3);

    // The limits come after the scaling, so intermediate values may exceed them: the grip of 110
    // above ends as 100.
    totalwheelie = std::clamp(totalwheelie, 0, kStatLimit);
    totalgrip = std::min(totalgrip, kStatLimit);
}

void rendertiedot::markInstalledStages() const {
    for (PartSlot slot : kMarkedSlots) {
        const Object row = tryFind(joined("pohja", int(slot) + 1));
        // Reads the saved stage and not the field, so a preview does not move the green mark.
        const int installed = storedPartStage(prefs(), slot, mopo);
        // A missing row skips the loop. Stage 0 is child 1, as child 0 is not a mark.
        for (int stage = 0; row && stage < kPartStageCount; ++stage)
            row.child(stage + 1).get<Image>().color = stage == installed ? colors::green : colors::grey;
    }
}

void rendertiedot::tallennastatsit() {
    prefs().setInt(keys::statSpeed, totalspeed);
    prefs().setInt(keys::statAcceleration, totalacc);
    prefs().setInt(keys::statWheelie, totalwheelie);
    prefs().setInt(keys::statGrip, totalgrip);
    prefs().setInt(keys::statDurability, totaldurability);
}

Sequence rendertiedot::tallennatunet() {
    // The factors are read after the wait, so changes made during that tenth of a second are saved
    // as well.
    co_await wait(0.1f);
    prefs().setFloat("slider1", slider1);
    prefs().setFloat("slider2", slider2);
    prefs().setFloat("slider3", slider3);
}

void rendertiedot::calculatepowers2() {
    // Motor and intake at stage 1 add 10, which the subtraction cancels, leaving the base speed.
    // With speed 60 and all amounts at 1, the total is 60 * 1.3 * 1.1, rounded to 86.
    const float plainSpeed = float(speed + 5 * (boughtmotor + boughtturbo) - 10);
    // Only an amount above 1 gets the extra fifth: 1.1 becomes 1.32, while 0.9 stays 0.9.
    const float wheelieFactor = camshaftamount > 1 ? camshaftamount * 1.2f : camshaftamount;
    totalspeed =
        roundToInt(wheelamount * ((camshaftamount * 0.3f + 1) * plainSpeed) * (airamount * 0.1f + 1));
    totalacc = roundToInt(1 / wheelamount * float(acc + boughtmotor - 1));
    totalwheelie = roundToInt(wheelieFactor * float(totalwheelie));
    totalgrip = roundToInt(1 / camshaftamount * float(totalgrip) * (1 / airamount));
    totalgrip = roundToInt(1 / airamount * float(totalgrip));

    find<Slider>("scalespeed").setValue(float(totalspeed));
    find<Slider>("scaleacc").setValue(float(totalacc));
    find<Slider>("scalewheelie").setValue(float(totalwheelie));
    find<Slider>("scalegrip").setValue(float(totalgrip));
    find<Slider>("scaledura").setValue(float(totaldurability));
}

void rendertiedot::resettunes() {
    for (std::string_view tune : kTunes) {
        // For model 3 and "nitro" the key is "3nitroamount" and the slider "nitroslider".
        // `savetunes` builds the same names, so the two must change together.
        prefs().setFloat(joined(mopo, tune, "amount"), 1);
        find<Slider>(joined(tune, "slider")).setValue(1);
    }
}

void rendertiedot::savetunes() {
    for (std::string_view tune : kTunes)
        prefs().setFloat(joined(mopo, tune, "amount"), find<Slider>(joined(tune, "slider")).value());
}

} // namespace kickstand
