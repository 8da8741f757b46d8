#pragma once

#include "platform/ui/button.h"

namespace kickstand {

class RideControls;

/// Gives a button of the ride screen the keys that go with its name, and a key cap at `hintAt` to say so.
void bindRideKeys(Button& button, Vec2 hintAt, RideControls& controls);

/// The picture of a key.
Object addKeyCap(Object parent, std::string_view legend, Vec2 at);

} // namespace kickstand
