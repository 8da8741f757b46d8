/*
 * Dresses the rider from three chosen indexes and stores them on purchase. `loadvaatteet` fills
 * the indexes from the saved game, `tryOn` changes one and dresses him again, and `buynow` writes
 * them back.
 */
#include "garage/shops/outfit_editor.h"

#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "riding/sound/sound_player.h"
#include "shared/stored.h"

namespace kickstand {
namespace {

constexpr std::string_view kBuyCaption = "ostavaatteetteksti";
constexpr int kPrice = 0;

} // namespace

void ukontuunaus::loadvaatteet() {
    vaateon = storedIndex(prefs(), keys::wornClothes, int(kuskinvaatteet.size()));
    kyparaon = storedIndex(prefs(), keys::wornHelmet, int(kuskinkypara.size()));
    kyparaon2 = storedIndex(prefs(), keys::wornVisor, int(kuskinvisor.size()));
    dress();
}

// `choice` refers to one of the three members, so `dress` already sees the new number. A number
// outside its list makes `at` throw there.
void ukontuunaus::tryOn(int& choice, int number) {
    choice = number;
    dress();
    checkpricee();
}

void ukontuunaus::dress() const {
    const Object helmet = find("Helmet 1");
    find<MeshRenderer>("Tolvan_body").setMaterial(kuskinvaatteet.at(vaateon));
    helmet.get<MeshRenderer>().setMaterial(kuskinkypara.at(kyparaon));
    helmet.child(0).get<MeshRenderer>().setMaterial(kuskinvisor.at(kyparaon2));
}

void ukontuunaus::checkpricee() {
    setText(kBuyCaption, "Select");
}

void ukontuunaus::buynow() {
    if (!pay(kPrice))
        return playButtonSound();
    // Ownership is marked for each index, apart from what is worn: clothes 3 set "ostettuvaate3"
    // to 1.
    prefs().setInt(joined("ostettukypara", kyparaon), 1);
    prefs().setInt(joined("ostettukypara2", kyparaon2), 1);
    prefs().setInt(joined("ostettuvaate", vaateon), 1);
    prefs().setInt(keys::wornClothes, vaateon);
    prefs().setInt(keys::wornHelmet, kyparaon);
    prefs().setInt(keys::wornVisor, kyparaon2);
    setText(kBuyCaption, "");
    sounds().soitaosto();
}

} // namespace kickstand
