// The parts menu: a level for each of six visual parts, all bought in one purchase.
#pragma once

#include "garage/shops/shop_behaviour.h"
#include "riding/spawn/part_levels.h"

#include <array>
#include <optional>

namespace kickstand {

/// The basket, on the buy button "savepartsbutton", whose child 1 shows the total.
class saveparts : public ShopBehaviour {
public:
    Object rows;  ///< A child for each category, whose own children are its buttons by level.
    int mopo = 0; ///< The model of the last load or purchase.

    Operations operations() const override;

    /// The level in the basket, or the stored one where nothing has been loaded or chosen.
    int level(PartCategory category) const;
    bool isBought(PartCategory category, int level) const;

    /// What a level costs on the model on display.
    int priceOf(PartCategory category, int level) const;
    int total() const;

    /// Puts a level into the basket and onto the bike.
    void choose(PartCategory category, int level);

    /// Shows the total.
    void check();

    void savepartsnow();

    /// Opens the buttons up to one level past the highest that has been bought.
    void avaalukot();

    /// Loads the stored exhaust, rim and brake at once.
    void loadparts();

    /// Empties the basket and shows the stock parts.
    void clear();
    void clearprizes();

private:
    /// Loads all the stored levels, a moment later.
    Sequence loadpartss();

    void load(std::initializer_list<PartCategory> categories);
    void showLevel(PartCategory category, int level) const;

    std::array<std::optional<int>, kPartCategoryCount> levels_;
    std::array<int, kPartCategoryCount> prices_{};
};

/// A level button.
class selectparts : public ShopBehaviour {
public:
    selectparts(PartCategory category, int level) : isexhaust(category), number(level) {}

    PartCategory isexhaust;
    int number; ///< The level.

    void select();
};

class rendertiedot;

/// Gives a preview bike's record the level that the preview of its stats is computed from.
void setPreviewLevel(rendertiedot& record, PartCategory category, int level);

} // namespace kickstand
