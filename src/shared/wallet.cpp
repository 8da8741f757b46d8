/*
 * Keeps the coin balance in the saved game alone, so each call reads it afresh and no copy can go
 * stale.
 */
#include "shared/wallet.h"

#include "platform/prefs/prefs.h"
#include "shared/keys.h"

#include <algorithm>
#include <limits>

namespace kickstand {

int CoinWallet::balance() const {
    return prefs_.getInt(keys::coins);
}

int CoinWallet::add(int amount) {
    using Limits = std::numeric_limits<int>;
    // The 0LL makes the sum a long long, so it is clamped before it could overflow an int.
    const int total = int(std::clamp<long long>(0LL + balance() + amount, Limits::min(), Limits::max()));
    prefs_.setInt(keys::coins, total);
    return total;
}

bool CoinWallet::trySpend(int price) {
    if (balance() < price)
        return false;
    add(-price);
    return true;
}

} // namespace kickstand
