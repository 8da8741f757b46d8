/*
 * Choosing a slot's tab fills the stage buttons, pressing a stage button previews that stage, and
 * the confirm button pays for it and stores it. clickmee marks the stage in use and then has
 * checkme give the buttons their slot. buyme relies on that slot when it arms the confirm button
 * and puts the stage on the display bike. The paid flag and the chosen stage are written to the
 * preferences in ostaosanyt, once pay has succeeded.
 */
#include "garage/shops/tuning_shop.h"

#include "garage/garage_controller.h"
#include "garage/model_record.h"
#include "platform/prefs/prefs.h"
#include "riding/sound/sound_player.h"
#include "shared/children.h"
#include "shared/number_text.h"
#include "shared/stored.h"

namespace kickstand {
namespace {

enum StageButtonChild { kIcon, kFirstLight, kSecondLight, kName, kPrice, kCondition };

struct SlotTexts {
    // `stock` is the whole caption for stage 0, while `word` follows a stage number and so begins
    // with a space.
    std::string_view stock, word;
};

/// In the order of `PartSlot`.
constexpr SlotTexts kSlotTexts[kPartSlotCount] = {
    {"Select stock exhaust", " exhaust"},
    {"Select stock intake", " intake"},
    {"Select stock tyres", " tyres"},
    {"Select no NOS", " NOS"},
    {"Select stock rims", " rims"},
    {"Select stock swingarm", " swingarm"},
    {"Select stock motor", " motor"},
    {"Select stock  handle", " handle"},
    {"Select stock  wheelie bar", " wheelie bar"},
    {"Select stock  disc", " disc"},
    {"Select stock  suspension", " suspension"},
    {"Select stock  CDI", " CDI"},
};

std::string stagePaidKey(int model, PartSlot slot, int stage) {
    return joined("partpaid", model, slot, stage);
}

int motorPicture(int model) {
    switch (model) {
    case 1:
    case 3: return 6;
    case 2: return 7;
    case 4:
    case 5: return 8;
    default: return 9;
    }
}

// The bounds belong to the lower colour: exactly 70 is yellow and exactly 35 is red.
Color conditionLight(float condition) {
    return condition > 70 ? colors::green : condition > 35 ? Color{1, 1, 0} : colors::red;
}

} // namespace

void uppikategoriat::clickmee() {
    const int partinuse = prefs().getInt(keys::stageInUse(typenumber));
    // A stored value outside the stages matches no button, and the marks then stay as they were.
    const bool isStage = partinuse >= 0 && partinuse < kPartStageCount;
    for (int stage = 0; stage < kPartStageCount; ++stage) {
        // Stages count from 0 but button names from 1, so stage 0 is "buybuttonii1".
        buyupgrades& button = find<buyupgrades>(joined("buybuttonii", stage + 1));
        if (stage == partinuse) {
            button.inusenow();
            button.condition = float(prefs().getInt(keys::partCondition(typenumber)));
        } else if (isStage) {
            button.notinusenow();
        }
        // Has to follow the mark and the condition, since checkme draws both.
        button.checkme(typenumber);
    }
}

void buyupgrades::checkme(PartSlot typeiss) {
    parttype = typeiss;
    price = 0;
    setChildText(object(), kPrice, joined(price));
    // Stage 0 keeps the icon and name it already has.
    if (partnumber > 0) {
        const int index =
            parttype == PartSlot::Motor ? motorPicture(prefs().getInt(keys::modelInUse)) : int(parttype);
        setChildText(object(), kName, uppitekstit[index]);
        object().child(kIcon).get<Image>().sprite = uppikuvat[index];
    }
    showCondition();
}

void buyupgrades::showCondition() {
    // A button not in use drops the condition left from an earlier slot. At 72 the text starts
    // with "Repair" although the lights are green.
    condition = isused ? glm::max(condition, 0.0f) : 0;
    const std::string_view advice = condition > 99 ? "" : "Repair\n";
    setChildText(object(), kCondition, isused ? joined(advice, plainText(condition), "%") : "Buy");
    for (int holder : {kFirstLight, kSecondLight})
        object().child(holder).child(0).get<Image>().color =
            isused ? conditionLight(condition) : colors::white;
}

std::string buyupgrades::confirmCaption() const {
    const auto& [stock, word] = kSlotTexts[int(parttype)];
    if (partnumber == 0)
        return std::string(stock);
    if (prefs().getInt(stagePaidKey(storedModel(prefs()), parttype, partnumber)) == 1)
        return joined("Select stage ", partnumber, word);
    return joined("Buy stage ", partnumber, word, "\n", price);
}

void buyupgrades::buyme() {
    find<buyupgnow>("buyupgradesnow").arm(parttype, partnumber, price, confirmCaption());
    // All the stage buttons are greyed first, so that the previous choice loses its green.
    for (int child = 1; child <= kPartStageCount; ++child)
        object().parent().child(child).get<Image>().color = colors::grey;
    object().get<Image>().color = colors::green;

    rendertiedot& record = garage().displayBike().get<rendertiedot>();
    // The garage's table and the bike's record both take the stage before the calls that refresh
    // the display and the stats.
    garage().osakaytossa[int(parttype)] = record.stage(parttype) = partnumber;
    garage().vaihaosatnaytille();
    record.paivitamopontunet();
}

void buyupgnow::arm(PartSlot slot, int stage, int stagePrice, std::string_view caption) {
    parttype = slot;
    partnumber = stage;
    price = stagePrice;
    isArmed_ = true;
    setChildText(object(), 0, caption);
}

void buyupgnow::disarm() {
    price = 0;
    isArmed_ = false;
    setChildText(object(), 0, "");
}

void buyupgnow::ostaosanyt() {
    // Unarmed, the test stops before pay, so no coin shop opens. A failed payment leaves the stage
    // armed for another press.
    if (!isArmed_ || !pay(price))
        return;
    const int model = storedModel(prefs());
    prefs().setInt(stagePaidKey(model, parttype, partnumber), 1);
    prefs().setInt(keys::partStage(parttype, model), partnumber);
    sounds().soitaosto();
    // Without this a second press would go through pay again.
    disarm();
}

void categorypage::avaasivu(int number) {
    constexpr std::pair<int, int> kFirstAndLastPage[] = {{6, 8}, {0, 4}, {0, 2}, {0, 1}, {0, 0}};
    if (ispage < 0 || ispage >= std::ssize(kFirstAndLastPage))
        return;
    // `number` counts from the layout's first page: layout 0 has children 6 to 8 as pages, so
    // number 1 shows child 7.
    const auto [first, last] = kFirstAndLastPage[ispage];
    showOnlyChild(object(), first + number, first, last);
}

} // namespace kickstand
