/*
 * Dresses one copy of a bike from the choices stored for its model. `start` reads where the bike
 * stands and then applies part stages, part levels, the colour shop, the decal and the paint menu,
 * in that order. Parts are chosen by showing one variant among the children of a named holder,
 * while paint goes to renderers by the tag of their object. The free functions do the painting and
 * badges for callers that bring their own numbers.
 */
#include "content/wiring/bike/bike_dresser.h"

#include "content/models/bike/catalogue.h"
#include "content/models/bike/decals.h"
#include "content/models/bike/materials.h"
#include "content/models/bike/paints.h"
#include "garage/model_record.h"
#include "garage/shops/colour_shop.h"
#include "garage/shops/paint_menu.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"
#include "riding/spawn/part_levels.h"
#include "shared/children.h"
#include "shared/stored.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr int kLastSwingarm = 2;

// Ties a holder's name to the slot whose stage picks one of its children. `firstChild` is the
// child for stage 0: under "etukumi" stage 0 is child 1 and stage 1 is child 2, and child 0 stays
// outside the range.
struct StageHolder {
    std::string_view name;
    PartSlot slot;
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
    const MaterialPtr material = paintMaterial(bike.world().assets(), paint);
    for (MeshRenderer* renderer : bike.getAllBelow<MeshRenderer>())
        if (renderer->object().tag() == tag)
            renderer->setMaterials({material});
}

/// Null where the model has none.
const Paint* shopColour(const Prefs& prefs, int model, ColourArea area) {
    // Stored numbers run from 0 for no colour to `kShopColourCount`, hence the extra one in the
    // limit. Number 3 is the paint at index 2.
    const int number = storedIndex(prefs, shopColourKey(model, area), kShopColourCount + 1);
    return number > 0 ? &colourShopPaints()[number - 1] : nullptr;
}

} // namespace

void BikeDresser::start() {
    const rendertiedot* record = object().tryGet<rendertiedot>();
    // A bike without a record is treated as one in the workshop and gets everything, including the
    // paint menu's paint.
    const Showplace place = record ? record->showplace : Showplace::Workshop;
    if (place == Showplace::ShopRow)
        return;
    showPartStages();
    showPartLevels();
    applyColourShop();
    // Decal 0 means none was chosen, and the badges keep the material they have.
    if (const int decal = storedIndex(prefs(), decalKey(model_), kDecalCount); decal > 0)
        showDecal(object(), model_, decal);
    // Comes after the colour shop, so that the menu's paint wins wherever both paint the same tag.
    if (place != Showplace::ParkingHall)
        applyPaintMenu();
}

void BikeDresser::showPartStages() const {
    std::array<int, kPartSlotCount> stages;
    for (int slot = 0; slot < kPartSlotCount; ++slot)
        stages[slot] = storedPartStage(prefs(), PartSlot(slot), model_);
    showPartStages(stages);
}

// `stages` is indexed by slot without a check, so it must reach every slot named in
// `kStageHolders` as well as the swingarm. The whole subtree is searched, so holders that share a
// name are all set.
void BikeDresser::showPartStages(std::span<const int> stages) const {
    for (const Object part : object().subtree())
        for (const auto& [name, slot, first] : kStageHolders)
            if (part.name() == name)
                showOnlyChild(part, first + stages[int(slot)], first, first + kPartStageCount - 1);

    // Swingarms have fewer variants than the stages may ask for: stage 3 would show variant 2.
    const int swingarm = std::min(stages[int(PartSlot::Swingarm)], kLastSwingarm);
    // `showPartLevels` applies the brake level to this same holder. Setting the swingarm under
    // each of its children keeps the choice right whichever child is shown.
    for (const Object rearEnd : object().descendant("chassisparent").children())
        showOnlyChild(rearEnd, swingarm, 0, kLastSwingarm);
}

void BikeDresser::showPartLevels() const {
    const auto holder = [this](std::string_view name) { return object().descendant(name); };
    const auto level = [this](PartCategory category) {
        // Levels count from 1, so a stored 0 is taken as level 1.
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
    for (const ColourArea area : {ColourArea::Body, ColourArea::Rim, ColourArea::Chassis})
        if (const Paint* colour = shopColour(prefs(), model_, area))
            paintTagged(object(), shopColourTag(area), *colour);
}

// The numbers are read as stored, with no check here; `applyPaintNumbers` skips those that name no
// paint.
void BikeDresser::applyPaintMenu() const {
    std::array<int, kPaintSlotCount> numbers;
    for (std::size_t slot = 0; slot < numbers.size(); ++slot)
        numbers[slot] = prefs().getInt(keys::usedColor(kPaintAreas[slot].keyNumber));
    applyPaintNumbers(object(), numbers);
}

void applyPaintNumbers(Object bike, std::span<const int> numbers) {
    const std::span<const Paint> paints = paintMenuPaints();
    // A shorter list leaves the remaining areas alone, and surplus numbers are ignored. Number 2
    // is the first that paints, with the paint at index 1.
    for (std::size_t slot = 0; slot < std::min(numbers.size(), std::size(kPaintAreas)); ++slot)
        if (const int number = numbers[slot]; number > 1 && number <= std::ssize(paints))
            paintTagged(bike, kPaintAreas[slot].tag, paints[number - 1]);
}

// Follows the layers that `start` puts on: for the second rim and the chassis a colour from the
// shop replaces the factory material, while the body and the first rim give the factory material
// directly.
MaterialPtr unpaintedMaterial(World& world, int model, PaintSlot area) {
    const auto shopColourOr = [&](ColourArea shopArea, const MaterialPtr& factory) {
        const Paint* colour = shopColour(world.prefs(), model, shopArea);
        return colour ? paintMaterial(world.assets(), *colour) : factory;
    };
    const BikeMaterials factory = bikeMaterials(world.assets(), bikeModel(world.assets(), model));
    switch (area) {
    case PaintSlot::Body: return factory.body;
    case PaintSlot::FirstRim: return factory.hoop;
    case PaintSlot::SecondRim: return shopColourOr(ColourArea::Rim, factory.spokes);
    case PaintSlot::Chassis: return shopColourOr(ColourArea::Chassis, factory.frame);
    }
    return {};
}

// Badges are found by object name, not by tag. `number` is passed on as it is, so a caller has to
// deal with 0 first, as `start` does.
void showDecal(Object parts, int model, int number) {
    for (MeshRenderer* renderer : parts.getAllBelow<MeshRenderer>())
        if (renderer->object().name() == "Badge")
            renderer->setMaterial(decalMaterial(parts.world().assets(), model, number));
}

} // namespace kickstand
