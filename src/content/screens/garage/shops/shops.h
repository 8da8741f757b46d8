// The windows of the workshop's shops. Each is opened by its card of the workshop menu.
#pragma once

#include "content/screens/garage/shops/shop_screen.h"

namespace kickstand {

class sliderpaintchange;

void addTuningWindow(const GarageFrame& frame, Button& opener);
void addUpgradesWindow(const GarageFrame& frame, Button& opener);
void addPartsWindow(const GarageFrame& frame, Button& opener);
void addOutfitWindow(const GarageFrame& frame, Button& opener);

/// Returns "savepaintbutton", which the paint menu's painter shares with this shop.
Object addColourShopWindow(const GarageFrame& frame, Button& opener);

/// The paint menu serves the whole bike and the paint stand alike.
void addPaintWindow(const GarageFrame& frame, Button& opener, Button& standOpener,
                    sliderpaintchange& painter);

/// Adds the spray cans' window, and to `rack` a button for each can.
GarageWindowParts addSprayCanWindow(const GarageFrame& frame, Object rack, sliderpaintchange& painter);
void addDecalWindow(const GarageFrame& frame, Button& opener);

/// Covers the moment between a stand's closing and the bike's return.
void addReassemblyNotice(const GarageFrame& frame);

} // namespace kickstand
