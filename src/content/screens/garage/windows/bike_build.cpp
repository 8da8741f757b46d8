/*
 * Adds the workshop's windows to the garage frame and passes them the entries they belong to.
 */
#include "content/screens/garage/windows/windows.h"

#include "content/screens/garage/shops/shops.h"
#include "garage/shops/paint_menu.h"

namespace kickstand {

void addBikeBuildWindows(const GarageFrame& frame, const WorkshopEntries& entries) {
    addTuningWindow(frame, entries.tuning);
    addUpgradesWindow(frame, entries.upgrades);
    addPartsWindow(frame, entries.parts);
    // The painter lives on the object the colour shop returns, and the paint window needs it, so
    // the colour shop is built first.
    sliderpaintchange& painter = addColourShopWindow(frame, entries.colourShop).add<sliderpaintchange>();
    addPaintWindow(frame, entries.paint, entries.paintStand, painter);
    addDecalWindow(frame, entries.decalStand);
    addOutfitWindow(frame, entries.outfit);
    addReassemblyNotice(frame);
}

} // namespace kickstand
