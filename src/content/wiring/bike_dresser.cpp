/*
 * Reads the player's stored choices for one model and shows them on this copy of the bike. Part
 * stages and levels pick which variants are visible, then paints replace the materials of
 * renderers by tag. The colour shop's choices are stored per model, the paint menu's are not, and
 * where both name a tag the menu is applied last and wins.
 */
#include "content/wiring/bike_dresser.h"

#include "bikebuild/model_record.h"
#include "bikebuild/part_levels.h"
#include "content/models/bike/paints.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"
#include "shared/children.h"
#include "shared/stored.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr int kLastSwingarm = 2;

struct StageHolder {
    std::string_view name;
    PartSlot slot;
    // Children before this one are left out of the switching. For "etukumi" stage 0 therefore
    // shows child 1, and child 0 stays as it is.
    int firstChild = 0;
};

constexpr StageHolder kStageHolders[] = {
    {"putkenpaikka", PartSlot::Exhaust},
    {"Intake", PartSlot::Intake},
    {"Tyres", PartSlot::Tyres},
    {"etukumi", PartSlot::Rims, 1},
    {"takakumi", PartSlot::Rims},
    {"takarauta", PartSlot::WheelieBar},
    {"etujarrulevyparent", PartSlot::Disc},
    {"etupumppuparent", PartSlot::Suspension},
};

/// Hidden variants are painted too, so that they match when a shop shows them.
void paintTagged(Object bike, std::string_view tag, const Paint& paint) {
    // One material is shared by all renderers with the tag, and it replaces their whole material
    // list.
    const MaterialPtr material = paintMaterial(bike.world().assets(), paint);
    for (MeshRenderer* renderer : bike.getAllBelow<MeshRenderer>())
        if (renderer->object().tag() == tag)
            renderer->setMaterials({material});
}

} // namespace

// A bike without a record is treated as standing in the workshop and gets everything. The order of
// the two paint steps matters, since both can paint "chassis" and "rim".
void BikeDresser::start() {
    const rendertiedot* record = object().tryGet<rendertiedot>();
    const Showplace place = record ? record->showplace : Showplace::Workshop;
    if (place == Showplace::ShopRow)
        return;
    showPartStages();
    showPartLevels();
    applyColourShop();
    if (place != Showplace::ParkingHall)
        applyPaintMenu();
}

void BikeDresser::showPartStages() const {
    for (const Object part : object().subtree())
        for (const auto& [name, slot, first] : kStageHolders)
            if (part.name() == name)
                showOnlyChild(part, first + storedPartStage(prefs(), slot, model_), first,
                              first + kPartStageCount - 1);

    // There are fewer swingarms than the stored stage may ask for, so a stage of 3 shows swingarm
    // 2.
    const int swingarm = std::min(storedPartStage(prefs(), PartSlot::Swingarm, model_), kLastSwingarm);
    // Each rear end has its own set of swingarms, so the choice is made in all of them, whichever
    // one is on show.
    for (const Object rearEnd : object().descendant("chassisparent").children())
        showOnlyChild(rearEnd, swingarm, 0, kLastSwingarm);
}

void BikeDresser::showPartLevels() const {
    const auto holder = [this](std::string_view name) { return object().descendant(name); };
    const auto level = [this](PartCategory category) {
        // Levels count from 1, so a stored 0 is shown as level 1.
        return std::max(storedIndex(prefs(), partLevelKey(model_, category), kHighestPartLevel + 1), 1);
    };
    showRimLevel(holder("WheelBack1"), holder("WheelFront1"), level(PartCategory::Rim));
    showPartLevel(holder("putkenpaikka1"), level(PartCategory::Exhaust));
    showPartLevel(holder("chassisparent"), level(PartCategory::Brake));
    showPartLevel(holder("iskarinpaikka"), level(PartCategory::Suspension));
    showTurboLevel(holder("turbonpaikka"), level(PartCategory::Turbo));
    showPartLevel(holder("nitronpaikka"), level(PartCategory::Nitro));
}

void BikeDresser::applyColourShop() const {
    constexpr std::pair<std::string_view, std::string_view> kKeysAndTags[] = {
        {"bodycolor", "body1"}, {"rimcolor", "rim"}, {"chassiscolor", "chassis"}};
    const std::span<const Paint> paints = colourShopPaints();
    // Stored numbers are one above the paint's index, which leaves 0 to mean no choice: 3 picks
    // paints[2]. Hence also the limit of one more than the number of paints.
    for (const auto& [key, tag] : kKeysAndTags)
        if (const int number = storedIndex(prefs(), joined(model_, key), int(paints.size()) + 1); number > 0)
            paintTagged(object(), tag, paints[number - 1]);
}

void BikeDresser::applyPaintMenu() const {
    // The order is part of the stored format: "body" is read from usedColor(1) and "rim" from
    // usedColor(4).
    constexpr std::string_view kTags[] = {"body", "chassis", "rim1", "rim"};
    const std::span<const Paint> paints = paintMenuPaints();
    for (int area = 0; area < int(std::size(kTags)); ++area)
        if (const int number = storedIndex(prefs(), keys::usedColor(area + 1), int(paints.size()) + 1);
            number > 1)
            paintTagged(object(), kTags[area], paints[number - 1]);
}

} // namespace kickstand
