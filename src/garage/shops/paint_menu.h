// The paint menu: four areas of the bike in use, saved together for one price.
#pragma once

#include "garage/shops/shop_behaviour.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"

#include <array>

namespace kickstand {

enum class PaintSlot { Body, FirstRim, SecondRim, Chassis };

inline constexpr int kPaintSlotCount = 4;

struct PaintArea {
    std::string_view tag; ///< Of the objects that it paints.
    std::string_view tab; ///< The name of its button.
    int keyNumber;        ///< Of `keys::usedColor`.
};

/// In the order of `PaintSlot`.
inline constexpr PaintArea kPaintAreas[kPaintSlotCount] = {{"body", "selectbodypaint", 1},
                                                           {"rim1", "selectvanne1paint", 3},
                                                           {"rim", "selectvanne2paint", 4},
                                                           {"chassis", "selectchassispaint", 2}};

/// The painter, on "savepaintbutton". It paints whatever in the scene carries an area's tag.
class sliderpaintchange : public ShopBehaviour {
public:
    PaintSlot partnumber = PaintSlot::Body; ///< The area being painted.

    /// The colour number of each area, counted from 1 in `maalit`. On loading, 0 and 1 mean unpainted.
    std::array<int, kPaintSlotCount> stored{};

    std::vector<MaterialPtr> maalit; ///< The paints.
    int price = 0;                   ///< Of one save.

    void isbody() { selectArea(PaintSlot::Body); }
    void isrim1() { selectArea(PaintSlot::FirstRim); }
    void isrim2() { selectArea(PaintSlot::SecondRim); }
    void ischassis() { selectArea(PaintSlot::Chassis); }

    /// Paints the current area of the garage bike.
    void paintnow(int number);

    /// Pays, stores the areas painted since the last load, and closes the menu.
    void savecolor();

    /// Takes all the paint off, and reloads the garage.
    void resetcolors();

    /// Paints the garage bike as the saved game has it.
    void loadmopedcolors();

    /// Paints the current area of the newest parked bike, and takes its tag away so that the next bike's
    /// paint does not reach it.
    void paintnow2(int number);

    /// Paints the newest parked bike. The numbers are in the order of their keys.
    void loadvarikkocolors(const std::array<int, kPaintSlotCount>& paint);

    /// Makes an area the current one, and lights its tab.
    void showArea(PaintSlot slot);

private:
    void selectArea(PaintSlot slot);
    std::vector<Object> areaObjects() const;
    bool isPaint(int number) const { return number > 1 && number <= std::ssize(maalit); }

    void paintArea(const MaterialPtr& paint, bool isParked) const;
    void untagArea() const;

    /// Returns whether those meshes are all there is to paint on the model's body.
    bool paintOwnMeshes(const MaterialPtr& paint, bool isParked) const;
    void applyShaderRule(Object part) const;

    std::array<bool, kPaintSlotCount> isRepainted_{};
};

/// Gives its child 0 a picture.
class paintbutton : public Behaviour {
public:
    Sprite myimage;

    void change() { object().child(0).get<Image>().sprite = myimage; }
};

/// Holds a list of items that can each be selected.
class paintcontentparent : public ShopBehaviour {
public:
    /// Gives every item the caption "Select" again.
    void vaihtaa();
};

/// A button's colour.
class nappivari : public Behaviour {
public:
    void clicknow() { object().get<Image>().color = colors::grey; }
    void clicknow2() { object().get<Image>().color = colors::white.withAlpha(0.5f); }
};

} // namespace kickstand
