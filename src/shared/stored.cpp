#include "shared/stored.h"

#include "platform/prefs/prefs.h"

namespace kickstand {

int storedIndex(const Prefs& prefs, std::string_view key, int count) {
    const int value = prefs.getInt(key);
    return value >= 0 && value < count ? value : 0;
}

int storedModel(const Prefs& prefs) {
    return storedIndex(prefs, keys::selectedModel, kBikeModelCount);
}

int storedPartStage(const Prefs& prefs, PartSlot slot, int model) {
    return storedIndex(prefs, keys::partStage(slot, model), kPartStageCount);
}

} // namespace kickstand
