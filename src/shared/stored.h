// Reads of the saved game that are used as indices, so nonsense in the store must come back as something
// usable.
#pragma once

#include "shared/keys.h"

namespace kickstand {

class Prefs;

/// The whole number under `key` if it is one of 0..count - 1, and otherwise 0.
int storedIndex(const Prefs& prefs, std::string_view key, int count);

/// The model that is shown and ridden.
int storedModel(const Prefs& prefs);

int storedPartStage(const Prefs& prefs, PartSlot slot, int model);

/// Adds one to a career total, which stops at what an int holds.
void countOneMore(Prefs& prefs, std::string_view key);

} // namespace kickstand
