// The levelled upgrades, and the tune slider.
#pragma once

#include "garage/shops/shop_behaviour.h"

namespace kickstand {

enum class UpgradeKind { Motor, Rpm, Suspension, Turbo };

inline constexpr int kHighestUpgradeLevel = 10;

/// A row that raises one upgrade of one model. A level once paid for can be lowered and raised again for
/// nothing. Child 0 shows the price, child 2 the level, and child 3 is the minus button.
class buyupgrade : public ShopBehaviour {
public:
    explicit buyupgrade(UpgradeKind kind) : isrpm(kind) {}

    UpgradeKind isrpm;
    int bikenumber = 0;
    int prize = 2000;         ///< The price of the next level; 0 while that is free.
    int originalprize = 2000; ///< The price that those of the levels grow from.
    int level = 1;
    int paidlevel = 1;

    void start() override;

    /// Takes the base price of the model's tier, and loads the row.
    void check();

    /// Buys or takes back the next level.
    void click();

    /// Lowers the level.
    void minuspower();

private:
    std::string levelKey() const;
    void load();
    void setLevel(int newLevel);
    void show();
};

/// A row's minus button.
class minuslevel : public Behaviour {
public:
    void click() { object().parent().get<buyupgrade>().minuspower(); }
};

/// Recomputes the display bike's stats a moment after each move of its slider.
class tuneslider : public MenuBehaviour {
public:
    void valuechangee() { send("paivittyy"); }

    Operations operations() const override;

private:
    Sequence paivittyy();
};

} // namespace kickstand
