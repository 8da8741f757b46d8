// The colour shop: three areas whose colours are kept for each model, and priced by model and colour.
#pragma once

#include "garage/shops/shop_behaviour.h"
#include "platform/render/material.h"

#include <array>

namespace kickstand {

enum class ColourArea { Body, Rim, Chassis };

inline constexpr int kColourAreaCount = 3;

/// Colours count from 1, and the number after the last changes nothing.
inline constexpr int kShopColourCount = 11;

/// The key of a model's colour number, such as "4bodycolor".
std::string shopColourKey(int model, ColourArea area);

/// The tag of the objects that an area colours.
std::string_view shopColourTag(ColourArea area);

int shopColourPrice(int model, int colour);

/// The shop's materials, on "paintcolors".
class paintcolors : public Behaviour {
public:
    std::vector<MaterialPtr> rimcolor; ///< The colours, from number 1.

    /// The layers under the colour on the one model that has them: a reflection, and plain black.
    MaterialPtr reff, defaultmusta;
};

/// The basket, on the buy button "savepaintbutton", whose child 1 shows the total.
class savepaint : public ShopBehaviour {
public:
    int mopo = 0; ///< The model of the last load.

    std::array<int, kColourAreaCount> saved{}; ///< Colour numbers.
    std::array<int, kColourAreaCount> hinta{}; ///< Prices.

    /// Price a colour for the body, the rims and the chassis.
    void paint1(int colour) { priceArea(ColourArea::Body, colour); }
    void paint2(int colour) { priceArea(ColourArea::Rim, colour); }
    void paint3(int colour) { priceArea(ColourArea::Chassis, colour); }

    int total() const { return hinta[0] + hinta[1] + hinta[2]; }

    /// Loads the colours of the model on display.
    void loadmopo();
    void clear();

    /// Pays, stores the colours and reloads the garage. With too few coins it does nothing.
    void savepainttomopo();

private:
    void priceArea(ColourArea area, int colour);
    void showTotal();
};

/// A swatch.
class selectpaint : public ShopBehaviour {
public:
    selectpaint(ColourArea area, int colour) : isrim(area), colornumber(colour) {}

    ColourArea isrim;
    int colornumber;

    /// Colours the area on the bike on show, and prices it.
    void select();

private:
    void colour(Object part) const;
};

} // namespace kickstand
