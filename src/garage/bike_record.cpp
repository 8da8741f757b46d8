/*
 * Keeps the player's bikes in the preferences and works out how their parts wear. One pair of load
 * and save routines serves both the bike in use and the parked ones, and the keys passed in decide
 * which entries are touched. A record is a plain value: changing or wearing it alters nothing
 * stored until one of the save methods runs.
 */
#include "garage/bike_record.h"

#include "platform/prefs/prefs.h"
#include "shared/stored.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace kickstand {
namespace {

struct WearRate {
    PartSlot slot;
    int stock;
    int perStage;
};

// One ride costs stock + perStage * stage, so tyres at stage 2 lose 5 + 5 * 2 = 15, and fall from
// 100 to 10 in six rides. A slot that is not listed neither wears nor counts in worstCondition().
// Each slot listed indexes the record's arrays, so it must lie below kRecordedPartCount.
constexpr WearRate kWearRates[] = {
    {PartSlot::Exhaust, 1, 0}, {PartSlot::Intake, 2, 2},   {PartSlot::Tyres, 5, 5},
    {PartSlot::Rims, 1, 1},    {PartSlot::Swingarm, 1, 0}, {PartSlot::Motor, 3, 3},
};

/// The keys of one record: a parking slot's, or without a slot those of the bike in use.
struct RecordKeys {
    std::optional<int> slot;

    std::string model() const { return slot ? joined("mopoinslot", *slot) : std::string(keys::modelInUse); }
    // Areas count from 0 in the record but from 1 in the keys, so area 0 of slot 3 is
    // "mopocolor1inslot3". Parts keep their number.
    std::string paint(int area) const {
        return slot ? joined("mopocolor", area + 1, "inslot", *slot) : keys::usedColor(area + 1);
    }
    std::string stage(int part) const {
        return slot ? joined("mopopart", part, "inslot", *slot) : keys::stageInUse(PartSlot(part));
    }
    std::string condition(int part) const {
        return slot ? joined("mopopartcondition", part, "inslot", *slot)
                    : keys::partCondition(PartSlot(part));
    }
};

GarageBikeRecord load(const Prefs& prefs, RecordKeys keys) {
    GarageBikeRecord record{.model = storedIndex(prefs, keys.model(), kBikeModelCount)};
    for (int area = 0; area < std::ssize(record.paint); ++area)
        record.paint[area] = prefs.getInt(keys.paint(area));
    for (int part = 0; part < kRecordedPartCount; ++part) {
        record.stages[part] = storedIndex(prefs, keys.stage(part), kPartStageCount);
        record.conditions[part] = prefs.getInt(keys.condition(part));
    }
    return record;
}

void save(const GarageBikeRecord& record, Prefs& prefs, RecordKeys keys) {
    prefs.setInt(keys.model(), record.model);
    for (int area = 0; area < std::ssize(record.paint); ++area)
        prefs.setInt(keys.paint(area), record.paint[area]);
    for (int part = 0; part < kRecordedPartCount; ++part) {
        prefs.setInt(keys.stage(part), record.stages[part]);
        prefs.setInt(keys.condition(part), record.conditions[part]);
    }
}

} // namespace

GarageBikeRecord GarageBikeRecord::fromShop(int model) {
    GarageBikeRecord record{.model = model};
    record.conditions.fill(kNewCondition);
    return record;
}

GarageBikeRecord GarageBikeRecord::inUse(const Prefs& prefs) {
    return load(prefs, {});
}

GarageBikeRecord GarageBikeRecord::parked(const Prefs& prefs, int slot) {
    return load(prefs, {slot});
}

void GarageBikeRecord::saveInUse(Prefs& prefs) const {
    save(*this, prefs, {});
}

void GarageBikeRecord::saveParked(Prefs& prefs, int slot) const {
    save(*this, prefs, {slot});
}

int GarageBikeRecord::worstCondition() const {
    // The highest int gives way to the first part compared, whatever its condition.
    int worst = std::numeric_limits<int>::max();
    for (const WearRate& rate : kWearRates)
        worst = std::min(worst, conditions[int(rate.slot)]);
    return worst;
}

void GarageBikeRecord::wear() {
    for (const WearRate& rate : kWearRates) {
        const int part = int(rate.slot);
        const int loss = rate.stock + rate.perStage * stages[part];
        // Raising the condition to at least the lowest int plus the loss keeps the subtraction
        // from overflowing. An ordinary value is unaffected: 3 with a loss of 5 becomes -2.
        conditions[part] = std::max(conditions[part], std::numeric_limits<int>::min() + loss) - loss;
    }
}

} // namespace kickstand
