/*
 * Moves the bike between its display place and the paint or decal stand. Entering a stand hangs
 * the bike's parts there and destroys the bike; leaving destroys the hung groups and sends
 * lataamunmopo, which loads the bike again after a pause. garage().maalaanyt is true from
 * faceStand until emptyStand.
 */
#include "garage/menu_hub.h"

#include "garage/garage_controller.h"
#include "garage/hub/stand_groups.h"
#include "platform/prefs/prefs.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/stored.h"

namespace kickstand {
namespace {

constexpr std::string_view kStickingDecalsKey = "tarroittaa";
constexpr Vec3 kCameraAtStand{0, 0, 13};
constexpr float kSecondsToRebuild = 1.3f;
constexpr int kUsualSpraySize = 2;

/// The children of "maalaamo".
enum PaintShopProps { kPaintProps, kDecalProps, kCanProps };

} // namespace

// Ties the name to the method, so that the message sent by emptyStand reaches lataamunmopo.
Operations showoptions2::operations() const {
    static constexpr Operation table[] = {operation<&showoptions2::lataamunmopo>("lataamunmopo")};
    return table;
}

// Not a plain query: for these two models it also calls spawncantpaint.
bool showoptions2::refusesPoliceBike() const {
    const bool isPolice = garage().mopo == 26 || garage().mopo == 27;
    if (isPolice)
        find<bikespawn>("bikespawn").spawncantpaint();
    return isPolice;
}

void showoptions2::faceStand(std::string_view window) {
    garage().maalaanyt = true;
    find("camerapivot").setLocalEulerAngles(Vec3(0));
    find("Main Camera").setLocalPosition(kCameraAtStand);
    playButtonSound();
    find(window).setPosition(find("menuparent").position());
}

void showoptions2::emptyStand(std::string_view window) {
    playButtonSound();
    garage().maalaanyt = false;
    moveWindow(window, kWindowAsideRaised);
    for (const Object group : find("maalauspaikka").children())
        group.destroy();
    send("lataamunmopo");
}

void showoptions2::togglePaintStand() {
    if (refusesPoliceBike())
        return;
    const Object bike = garage().displayBike();
    // With the parts on the stand there is no display bike, so a second press ends here and closes
    // the stand.
    if (!bike) {
        emptyStand("paintmenu");
        find("paintmenu").child(0).setActive(false);
        return;
    }

    faceStand("paintmenu");
    moveWindow("partsmenu", kWindowAsideRaised);
    moveWindow("buydecalsmenu", kWindowAsideRaised);
    find("maalaamo").child(kDecalProps).setActive(false);

    const Object stand = find("maalauspaikka");
    bike.setPosition({Vec2(bike.position()), stand.position().z});
    hangPartsForPainting(stand, storedModel(prefs()));
    // Must follow the hanging, as parts still below the bike would be destroyed with it.
    bike.destroy();
    prefs().setInt(kStickingDecalsKey, 0);
}

void showoptions2::openDecalStand() {
    if (refusesPoliceBike())
        return;
    faceStand("buydecalsmenu");
    moveWindow("paintmenu", kWindowAsideRaised);
    find("maalaamo").child(kPaintProps).setActive(false);
    hangPartsForDecals(find("maalauspaikka"));
    garage().displayBike().destroy();
}

void showoptions2::closeDecalStand() {
    emptyStand("buydecalsmenu");
    prefs().setInt(kStickingDecalsKey, 0);
}

// Resumes 1.3 seconds after the message, so emptyStand returns before the bike is loaded.
Sequence showoptions2::lataamunmopo() {
    co_await wait(kSecondsToRebuild);
    garage().loadmymoped();
    find("maalaamo").child(kPaintProps).setActive(false);
}

void showoptions2::showpaintbuywindow(int can) {
    const Object props = find("maalaamo");
    props.child(kCanProps).setActive(false);
    props.child(kPaintProps).setActive(false);
    prefs().setInt("selectedcan", can);
    prefs().setInt(kStickingDecalsKey, 0);
    moveWindow("buypaintmenu", find("menuparent").localPosition());
    // Switches on the camera child that hideCameraProp switches off when the spray can window
    // closes.
    find("Main Camera").child(0).setActive(true);

    // Colours one image of a numbered row cyan and the rest grey. The numbers in the names start
    // at 1.
    const auto light = [this](std::string_view name, int count, int lit) {
        for (int number = 1; number <= count; ++number)
            find<Image>(joined(name, number)).color = number == lit ? colors::cyan : colors::grey;
    };
    light("selectspraysize", kSpraySizeCount, kUsualSpraySize);
    // can counts from 0 and the images from 1, so can 0 lights "spraycanselect1".
    light("spraycanselect", kSprayCanCount, can + 1);
}

} // namespace kickstand
