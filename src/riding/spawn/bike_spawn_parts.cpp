/*
 * Shows a bike's stored part levels and colours on its model. Each level is read from the
 * preferences under a key made of model number and category, then handed to the helpers of
 * part_levels, which pick the child to show. The bike being ridden goes through showPartLevels,
 * which covers all six categories; the garage copies, whose holders end in 1, cover fewer and pass
 * a lower highest level.
 */
#include "riding/spawn/bike_spawn.h"

#include "platform/prefs/prefs.h"
#include "riding/skid_marks.h"
#include "riding/spawn/part_levels.h"

namespace kickstand {

namespace {

/// The garage's copies are shown with the first three levels only.
constexpr int kHighestGarageLevel = 3;

} // namespace

int bikespawn::storedLevel(int model, PartCategory category) const {
    return prefs().getInt(partLevelKey(model, category));
}

void bikespawn::changeparts() {
    showPartLevels();
    colorize();
}

// Waits a second before touching the model and, unlike changeparts, leaves the colours alone.
Sequence bikespawn::changeparts3() {
    co_await wait(1);
    find<Skidmarks>("Skidmarks").testtt();
    showPartLevels();
}

void bikespawn::showPartLevels() {
    const auto level = [&](PartCategory category) { return storedLevel(moponumero, category); };
    // Level 1 is not passed on, so the exhaust holder then keeps whatever child it already shows.
    if (level(PartCategory::Exhaust) >= 2)
        showPartLevel(find("putkenpaikka"), level(PartCategory::Exhaust));
    showRimLevel(find("WheelBack"), find("WheelFront"), level(PartCategory::Rim));
    showPartLevel(find("chassisparent"), level(PartCategory::Brake));
    showPartLevel(find("nitronpaikka"), level(PartCategory::Nitro));
    showTurboLevel(find("turbonpaikka"), level(PartCategory::Turbo));
    showPartLevel(find("iskarinpaikka"), level(PartCategory::Suspension));

    // Both objects take their x from the same mark, so the wheel and its collider stay in line
    // with each other.
    for (const char* wheel : {"WheelBack", "WheelBackWheelCollider"})
        alignRearWheel(find(wheel), find("takarenkaanpaikka"));
}

// Reads the levels of the given model, not of moponumero. A stored level of 4 fails the helper's
// test against 3, so the copy keeps the part it has.
void bikespawn::changeparts2(int model) {
    if (const int exhaust = storedLevel(model, PartCategory::Exhaust); exhaust >= 2)
        showPartLevel(find("putkenpaikka1"), exhaust, kHighestGarageLevel);
    showRimLevel(find("WheelBack1"), find("WheelFront1"), storedLevel(model, PartCategory::Rim),
                 kHighestGarageLevel);
    const int brake = storedLevel(model, PartCategory::Brake);
    // A scene without this holder is accepted here; the other holders are looked up with find.
    if (const Object steering = tryFind("Steer1"); steering && brake >= 2)
        showPartLevel(steering, brake, kHighestGarageLevel);
}

void bikespawn::changepartsmenu() {
    if (const int exhaust = storedLevel(moponumero, PartCategory::Exhaust); exhaust >= 2)
        showPartLevel(find("putkenpaikka1"), exhaust, kHighestGarageLevel);
    showPartLevel(find("Steer1"), storedLevel(moponumero, PartCategory::Brake), kHighestGarageLevel);
}

void bikespawn::colorize() {
    const std::pair<const MaterialPtr&, std::string_view> materials[] = {{chassismaterial, "chassiscolor"},
                                                                         {vanne1material, "rim1color"},
                                                                         {vanne2material, "rim2color"},
                                                                         {bodymaterial, "bodycolor"},
                                                                         {seatmaterial, "seatcolor"}};
    for (const auto& [material, word] : materials) {
        // For model 7 the green of the body comes from "7bodycolor3", because digit 3 goes into
        // the second channel.
        const auto stored = [&](int digit) { return prefs().getFloat(joined(moponumero, word, digit)); };
        material->color = {stored(1), stored(3), stored(2)}; // the keys run red, blue, green
    }
}

} // namespace kickstand
