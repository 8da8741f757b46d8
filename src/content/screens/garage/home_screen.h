#pragma once

#include "content/screens/garage/frame.h"

namespace kickstand {

/// The buttons whose windows have no case in the menu hub.
struct HomeButtons {
    Button& achievements;
    Button& settings;
};

/// What surrounds the bike while no window is open. It is the first three children of the canvas: the top and
/// sides, the bottom bar, and what only the very first start shows.
HomeButtons addHomeScreen(const GarageFrame& frame);

/// The coins, which stay above every window.
void addCoinLabel(const GarageFrame& frame);

} // namespace kickstand
