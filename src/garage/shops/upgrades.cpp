/*
 * A row keeps two stored numbers, the level in use and the highest level paid for, with 1 <= level
 * <= paidlevel <= 10. Both click and minuspower go through setLevel, which stores the level and
 * redraws the row, and the redraw also works out the next price.
 */
#include "garage/shops/upgrades.h"

#include "garage/garage_controller.h"
#include "garage/model_record.h"
#include "platform/prefs/prefs.h"
#include "riding/sound/sound_player.h"
#include "shared/number_text.h"
#include "shared/stored.h"

#include <algorithm>

namespace kickstand {
namespace {

enum RowChild { kPrice = 0, kLevel = 2, kMinus = 3 };

int tierPrice(int model) {
    return model <= 4 ? 3000 : model <= 9 ? 6000 : model <= 19 ? 10000 : 30000;
}

// From base 3000, level 1 gives 3000 + 0.3 * 6000 = 4800, and level 9 gives 12000.
int nextLevelPrice(int base, int level) {
    return base + roundToInt(float(base * (level + 1)) * 0.3f);
}

bool hasFactoryTurbo(int model) {
    return model == 15 || model == 16;
}

Vec3 turboScale(int level) {
    const float width = 0.6f + 0.021f * float(level);
    return {width, width, 0.6f};
}

} // namespace

void buyupgrade::start() {
    // The base has to be saved before load, because show overwrites prize with the next level's
    // price.
    originalprize = prize;
    load();
}

void buyupgrade::check() {
    originalprize = tierPrice(bikenumber);
    load();
}

std::string buyupgrade::levelKey() const {
    // Indexed by `UpgradeKind`, so the words must keep its order.
    constexpr std::string_view kWords[] = {"motor", "rpm", "suspension", "turbo"};
    return joined("mopo", bikenumber, kWords[int(isrpm)]);
}

void buyupgrade::load() {
    level = std::clamp(prefs().getInt(levelKey()), 1, kHighestUpgradeLevel);
    // The paid level is never taken as lower than the level in use: a stored 4 with 2 paid loads
    // as 4 and 4.
    paidlevel = std::clamp(prefs().getInt(levelKey() + "paid"), level, kHighestUpgradeLevel);
    show();
}

void buyupgrade::click() {
    if (level == kHighestUpgradeLevel) {
        openCoinShop();
    } else if (level < paidlevel) {
        sounds().soitaalennus();
        setLevel(level + 1);
    } else if (pay(prize)) {
        sounds().soitaosto();
        countOneMore(prefs(), keys::upgradesBought);
        // Here level equals paidlevel, so the level paid for is exactly one above the current one.
        prefs().setInt(levelKey() + "paid", ++paidlevel);
        setLevel(paidlevel);
    }
}

void buyupgrade::minuspower() {
    if (level == 1)
        return;
    sounds().soitaalennus();
    setLevel(level - 1);
}

void buyupgrade::setLevel(int newLevel) {
    level = newLevel;
    prefs().setInt(levelKey(), level);
    show();
}

void buyupgrade::show() {
    const bool isHighest = level == kHighestUpgradeLevel;
    // A 0 marks a level that is already paid for, or the top one. click handles both cases before
    // it reaches pay.
    prize = isHighest || level < paidlevel ? 0 : nextLevelPrice(originalprize, level);
    setChildText(object(), kPrice, isHighest ? "MAX" : prize == 0 ? "0 " : coinText(prize));
    setChildText(object(), kLevel, joined(level, " / ", kHighestUpgradeLevel));
    object().child(kMinus).setActive(level > 1);

    if (isrpm == UpgradeKind::Turbo && hasFactoryTurbo(bikenumber))
        if (const Object turbo = tryFind("turbo2"))
            turbo.setLocalScale(turboScale(level));
}

Operations tuneslider::operations() const {
    static constexpr Operation table[] = {operation<&tuneslider::paivittyy>("paivittyy")};
    return table;
}

Sequence tuneslider::paivittyy() {
    co_await wait(0.3f);
    // Looked up after the wait, as the bike on display may have changed meanwhile or have no
    // record.
    if (rendertiedot* record = garage().displayBike().tryGet<rendertiedot>())
        record->paivitamopontunet();
}

} // namespace kickstand
