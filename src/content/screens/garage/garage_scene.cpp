/*
 * Builds the whole garage scene in one pass: the rooms and sounds, then the controller that looks
 * up objects in those rooms, then the canvas with the home screen, the windows and the coin label.
 * The menu builders share one `GarageFrame`, and the order of their calls decides which of them
 * covers which.
 */
#include "content/screens/garage/garage_scene.h"

#include "content/screens/garage/home_screen.h"
#include "content/screens/garage/windows/windows.h"
#include "content/screens/online/online_screens.h"
#include "content/screens/popups.h"
#include "content/sounds/sound_objects.h"
#include "content/wiring/ride/pivot_guide.h"
#include "content/worlds/garage/garage_rooms.h"
#include "garage/garage_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "riding/spawn/bike_spawn.h"

namespace kickstand {
namespace {

// Call it after the rooms are built, since it finds its objects by name.
rendercamera& addGarageController(Scene& scene) {
    rendercamera& garage = scene.find("renderplace").add<rendercamera>();
    garage.camerapivot = scene.find("camerapivot");
    garage.maalauspaikka = scene.find("maalauspaikka");
    // Slots count from 0 and names from 1, so slot 0 takes `garagespot1`.
    for (int slot = 0; slot < kParkingSlotCount; ++slot)
        garage.varastoruudut[slot] = scene.find(joined("garagespot", slot + 1));
    return garage;
}

} // namespace

void buildGarageScene(Scene& scene) {
    buildGarageRooms(scene);
    scene.find("Main Camera").add<AudioListener>();
    addSoundPlayer(scene);
    addMusic(scene);
    setPopupTemplates(scene.create("bikespawn").add<bikespawn>());

    // `windows` is still unset here. The home screen needs only the canvas and the controller, and
    // goes first because its groups must be the first three children of the canvas.
    GarageFrame frame{.canvas = Canvas::create(scene), .garage = addGarageController(scene)};
    const HomeButtons home = addHomeScreen(frame);
    addGroup(frame.canvas, "menuparent");
    frame.windows = addGroup(frame.canvas, "windows");
    frame.garage.camerapivot.add<PivotGuide>().windows = frame.windows;

    addBikeBuildWindows(frame, addWorkshopMenu(frame));
    addBikeShopWindow(frame);
    addSaleWindow(frame);
    addRideWindows(frame);
    addAchievementsWindow(frame, home.achievements);
    addStatisticsWindow(frame);
    addSettingsWindows(frame, home.settings);
    addRankingsWindow(frame); // the name window that a ranking may ask for covers it
    addNameWindow(frame);
    const GarageWindowParts coinShop = addCoinShopWindow(frame);
    addCoinLabel(frame);
    addGarageVideos(frame, coinShop, coinShopOfferAt(0), kCoinShopOffer);
    addCoinBackup(frame, coinShop, coinShopOfferAt(1), kCoinShopOffer);
    addPrompts(frame.canvas);
    addAnalytics(frame.canvas);
}

} // namespace kickstand
