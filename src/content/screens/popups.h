#pragma once

#include "platform/core/template.h"

namespace kickstand {

class bikespawn;

/// Gives `spawner` the looks of its popup, its hint and its two loading overlays.
void setPopupTemplates(bikespawn& spawner);

/// "newrecordprefab": the growing announcement of a record.
Template newRecordTemplate();

} // namespace kickstand
