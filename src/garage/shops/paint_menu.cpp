/*
 * Paints the four areas of a bike through the tags of its objects, and stores the colour numbers
 * on purchase. The painting methods share `partnumber` as the current area, so the two load loops
 * set it for each slot and leave it at Body. The garage bike goes through `paintnow`, which also
 * records the number and marks the area as repainted. Parked bikes go through `paintnow2`, which
 * records nothing and takes the tags away.
 */
#include "garage/shops/paint_menu.h"

#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "riding/sound/sound_player.h"
#include "shared/keys.h"
#include "shared/scenes.h"

namespace kickstand {
namespace {

constexpr int kHighGraphics = 1;

/// A mesh with several materials, which is painted by its name.
struct OwnMesh {
    int model;
    std::string_view name;
    int materialCount;
    // When true, the model's tagged body objects are left unpainted. The last matching row
    // decides, so the rows of one model have to agree.
    bool standsInForTag = true;
};

/// Painted in the workshop, this model's own meshes take their shader from the scene, not from the graphics
/// level. A parked one keeps what it has.
constexpr int kModelWithOwnShader = 26;

constexpr OwnMesh kOwnMeshes[] = {
    {23, "10rkatteet", 6},         {23, "Mesh112", 2},
    {26, "bike8katteet", 2},       {29, "h2r tankki", 3, false},
    {29, "h2r etukate", 4, false}, {29, "ksk ninj00", 5, false},
};

} // namespace

void sliderpaintchange::selectArea(PaintSlot slot) {
    showArea(slot);
    playButtonSound();
}

void sliderpaintchange::showArea(PaintSlot slot) {
    partnumber = slot;
    for (const PaintArea& area : kPaintAreas)
        find<Image>(area.tab).color = &area == &kPaintAreas[int(slot)] ? colors::white : colors::grey;
}

std::vector<Object> sliderpaintchange::areaObjects() const {
    return findTagged(kPaintAreas[int(partnumber)].tag);
}

void sliderpaintchange::paintnow(int number) {
    if (number < 1 || number > std::ssize(maalit))
        return;
    // `savecolor` writes from these two arrays, not from the materials on the bike.
    stored[int(partnumber)] = number;
    isRepainted_[int(partnumber)] = true;
    paintArea(maalit[number - 1], false);
}

void sliderpaintchange::paintArea(const MaterialPtr& paint, bool isParked) const {
    if (partnumber == PaintSlot::Body && paintOwnMeshes(paint, isParked))
        return;
    for (const Object part : areaObjects()) {
        if (MeshRenderer* renderer = part.tryGet<MeshRenderer>()) {
            renderer->setMaterial(paint);
            // The rule changes the material that the renderer now holds, so it has to follow
            // `setMaterial`.
            applyShaderRule(part);
        } else if (partnumber == PaintSlot::FirstRim) {
            part.child(0).get<MeshRenderer>().setMaterial(paint);
        }
    }
}

// A model without a row gives false, and its body is then painted by tag. Model 29 also gives
// false, so it gets both its own meshes and the tagged ones painted.
bool sliderpaintchange::paintOwnMeshes(const MaterialPtr& paint, bool isParked) const {
    bool isAll = false;
    for (const OwnMesh& mesh : kOwnMeshes) {
        if (mesh.model != shownModel())
            continue;
        isAll = mesh.standsInForTag;
        // The hall may hold the model twice, and the copy being painted is the newest.
        const std::vector<Object> copies = findAll(mesh.name);
        // A missing mesh is passed over, since `back` needs at least one copy. `isAll` is set
        // before this, so the answer does not depend on the mesh being there.
        if (copies.empty())
            continue;
        MeshRenderer& renderer = copies.back().get<MeshRenderer>();
        renderer.setMaterials(std::vector(mesh.materialCount, paint));
        if (mesh.model == kModelWithOwnShader && !isParked)
            for (int index = 0; index < mesh.materialCount; ++index)
                renderer.material(index).shading =
                    sceneIndex() == SceneIndex::Town ? Shading::VertexLit : Shading::Standard;
    }
    return isAll;
}

void sliderpaintchange::applyShaderRule(Object part) const {
    if (MeshRenderer* renderer = part.tryGet<MeshRenderer>())
        renderer->material().shading =
            prefs().getInt(keys::graphicsLevel) == kHighGraphics ? Shading::Standard : Shading::VertexLit;
}

void sliderpaintchange::loadmopedcolors() {
    for (int slot = 0; slot < kPaintSlotCount; ++slot) {
        partnumber = PaintSlot(slot);
        stored[slot] = prefs().getInt(keys::usedColor(kPaintAreas[slot].keyNumber));
        if (isPaint(stored[slot]))
            paintnow(stored[slot]);
        else
            for (const Object part : areaObjects())
                applyShaderRule(part);
    }
    partnumber = PaintSlot::Body;
    // Loading went through `paintnow`, which marked the painted areas. Without this reset, a save
    // would write them all again.
    isRepainted_ = {};
}

void sliderpaintchange::savecolor() {
    if (!pay(price))
        return;
    sounds().soitaspray();
    // The key number is not the slot: the first rim is slot 1 but is stored under key number 3.
    for (int slot = 0; slot < kPaintSlotCount; ++slot)
        if (isRepainted_[slot])
            prefs().setInt(keys::usedColor(kPaintAreas[slot].keyNumber), stored[slot]);
    moveWindow("paintmenu", kWindowAsideRaised);
}

void sliderpaintchange::resetcolors() {
    // Loading reads 0 as unpainted. The materials already on the bike stay until the scene is
    // loaded again.
    for (const PaintArea& area : kPaintAreas)
        prefs().setInt(keys::usedColor(area.keyNumber), 0);
    partnumber = PaintSlot::Body;
    loadScene(SceneIndex::Garage);
}

void sliderpaintchange::paintnow2(int number) {
    paintArea(maalit.at(number - 1), true);
    // Comes after the painting, which finds its objects by this tag.
    untagArea();
}

void sliderpaintchange::untagArea() const {
    for (const Object part : areaObjects())
        part.setTag(kUntagged);
}

void sliderpaintchange::loadvarikkocolors(const std::array<int, kPaintSlotCount>& paint) {
    for (int slot = 0; slot < kPaintSlotCount; ++slot) {
        partnumber = PaintSlot(slot);
        // `paint` is in key order, so the first rim, with key number 3, reads `paint[2]`. An
        // unpainted area loses its tag too, or the next bike's paint would reach it.
        if (const int number = paint[kPaintAreas[slot].keyNumber - 1]; isPaint(number))
            paintnow2(number);
        else
            untagArea();
    }
    partnumber = PaintSlot::Body;
}

void paintcontentparent::vaihtaa() {
    for (const Object item : object().children())
        setChildText(item.child(0), 0, "Select");
}

} // namespace kickstand
