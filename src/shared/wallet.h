#pragma once

namespace kickstand {

class Prefs;

/// The player's coins in the saved game.
class CoinWallet {
public:
    explicit CoinWallet(Prefs& prefs) : prefs_(prefs) {}

    int balance() const;

    /// Returns the new balance, which stops at what an int holds.
    int add(int amount);

    /// Takes `price` if the balance covers it.
    [[nodiscard]] bool trySpend(int price);

private:
    Prefs& prefs_;
};

} // namespace kickstand
