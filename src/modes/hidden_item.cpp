/*
 * An item found on an earlier ride removes itself at the start. Otherwise checkifgo turns its
 * spinning on and off by the distance to the bike, fixedUpdate does the turning, and koskee stores
 * the find, pays the prize and removes the item.
 */
#include "modes/hidden_item.h"

#include "platform/prefs/prefs.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/stored.h"
#include "shared/wallet.h"

namespace kickstand {

namespace {

constexpr int kPrize = 10'000;
constexpr float kSpinsWithin = 800;
constexpr Vec3 kSpinPerStep{0, 1, 0};

} // namespace

Operations hiddenitem::operations() const {
    static constexpr Operation table[] = {operation<&hiddenitem::findparts>("findparts"),
                                          operation<&hiddenitem::koskee>("koskee")};
    return table;
}

void hiddenitem::start() {
    if (prefs().getInt(foundKey()) == 1)
        object().destroy();
}

void hiddenitem::fixedUpdate() {
    if (pyorii)
        object().rotate(kSpinPerStep);
}

void hiddenitem::koskee() {
    // The flag that start reads, so that the item cannot pay again on a later ride.
    prefs().setInt(foundKey(), 1);
    countOneMore(prefs(), keys::hiddenItemsFound);
    find<bikespawn>("bikespawn").spawnhidden();
    CoinWallet(prefs()).add(kPrize);
    object().destroy();
}

void hiddenitem::checkifgo() {
    if (mopo)
        distance = length(mopo.position() - object().position());
    else
        send("findparts");
    // An item numbered 0 can start to spin but is not stopped again.
    if (distance < kSpinsWithin || itemnumber > 0)
        pyorii = distance < kSpinsWithin;
}

Sequence hiddenitem::findparts() {
    co_await wait(1);
    mopo = tryFind("mopo");
}

std::string hiddenitem::foundKey() const {
    return joined("hiddenfound", itemnumber);
}

} // namespace kickstand
