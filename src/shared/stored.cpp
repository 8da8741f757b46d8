/*
 * Reads saved numbers as indices, where anything out of range becomes 0, and counts career totals
 * up.
 */
#include "shared/stored.h"

#include "platform/prefs/prefs.h"

#include <limits>

namespace kickstand {

int storedIndex(const Prefs& prefs, std::string_view key, int count) {
    const int value = prefs.getInt(key);
    // With a count of 5, a stored 4 is kept while 9 and -2 both read as 0.
    return value >= 0 && value < count ? value : 0;
}

int storedModel(const Prefs& prefs) {
    return storedIndex(prefs, keys::selectedModel, kBikeModelCount);
}

int storedPartStage(const Prefs& prefs, PartSlot slot, int model) {
    return storedIndex(prefs, keys::partStage(slot, model), kPartStageCount);
}

void countOneMore(Prefs& prefs, std::string_view key) {
    if (const int total = prefs.getInt(key); total < std::numeric_limits<int>::max())
        prefs.setInt(key, total + 1);
}

} // namespace kickstand
