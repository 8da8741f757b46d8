#include "online/room/race_manager.h"

#include "garage/shops/paint_menu.h"

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"
#include "platform/ui/input_field.h"
#include "platform/world.h"
#include "shared/keys.h"
#include "shared/scenes.h"
#include "shared/stored.h"

namespace kickstand {

namespace {

constexpr const char* kLoadedLevel = "PlayerLoadedLevel";
constexpr const char* kStartTime = "StartTime";
constexpr const char* kPaint = "paint";
constexpr float kEndOfRace = 5; ///< Seconds from a rider's departure to the way back.

constexpr Vec3 kOthersOffset{2, 0, 2};
constexpr float kSpacing = 2; ///< Metres between spawned bikes.
constexpr int kGridScene = 12;
constexpr int kJumpParkScene = 9;

/// The paint menu's numbers of the bike in use, in the order of its areas: body, first rim, second rim,
/// chassis. The other phones paint their copies so.
std::string paintNumbers(const Prefs& prefs) {
    std::string numbers;
    for (const PaintArea& area : kPaintAreas)
        numbers +=
            (numbers.empty() ? "" : ",") + std::to_string(prefs.getInt(keys::usedColor(area.keyNumber)));
    return numbers;
}

/// Where a new bike faces +z rather than +x: on the wheelie track, and on the two room tracks whose start
/// heads that way, as a restart there knows. Facing +x there, it would ride into the barrier.
bool facesForward(int scene) {
    return scene == SceneIndex::WheelieTrack || scene == kGridScene || scene == kJumpParkScene;
}

/// The bikes that take part, in the order that the scene finds them: the riders, then the police.
std::vector<Object> startingBikes(Scene& scene) {
    std::vector<Object> bikes = scene.findTagged("player");
    const std::vector<Object> police = scene.findTagged("police");
    bikes.insert(bikes.end(), police.begin(), police.end());
    return bikes;
}

} // namespace

Operations RaceManager::operations() const {
    static constexpr Operation table[] = {operation<&RaceManager::endRace>("endRace")};
    return table;
}

void RaceManager::start() {
    RoomEvents& events = world().rooms().events;
    events.ownerSwitched.add(*this, &RaceManager::onOwnerSwitched);
    events.playerLeft.add(*this, &RaceManager::onPlayerLeft);
    events.playerPropertiesUpdated.add(*this, &RaceManager::onPropertiesUpdated);
    events.leftRoom.add(*this, &RaceManager::onLeftRoom);
    events.disconnected.add(*this, &RaceManager::onDisconnected);

    world().rooms().setPlayerProperties({{kLoadedLevel, true}, {kPaint, paintNumbers(prefs())}});
    StartGame();
    onOwnerSwitched(); // the room's first owner takes up the role here
}

void RaceManager::StartGame() {
    moponumero = storedModel(prefs());
    log().info("StartGame!");
    Rooms& rooms = world().rooms();
    const RoomState* room = rooms.room();
    if (!room)
        return;

    const float count = float(room->players.size());
    const Vec3 offset =
        rooms.isRoomOwner() ? Vec3{0, 0, kSpacing * count} : kOthersOffset + Vec3{0, 0, kSpacing * count};
    const Vec3 angles = facesForward(sceneIndex()) ? Vec3{} : Vec3{0, 90, 0};
    const Object bike =
        rooms.spawn(joined("mopo", moponumero), {find("spawnplace").position() + offset, euler(angles)});
    bike.setName("mopo"); // the camera is bound by the bike itself, as it starts
}

void RaceManager::laitaviesti() {
    world().rooms().setNickname(prefs().getText(keys::playerName) + ": " + mymessage);
}

void RaceManager::adminkisanappia() {
    if (!world().rooms().isRoomOwner())
        return;
    int place = 0;
    for (const Object bike : startingBikes(world().scene()))
        if (const auto* view = bike.tryGet<NetworkView>())
            view->call("startracee", place++);
}

void RaceManager::onOwnerSwitched() {
    Rooms& rooms = world().rooms();
    if (!rooms.isRoomOwner())
        return;
    if (const Object button = tryFind("startbutton"); button && sceneIndex() == kGridScene)
        button.setPosition(find("startbuttonplace").position());

    // The lights belong to the owner, and leave with them.
    if (const Object place = tryFind("startlightsplace"); place && !tryFind("multivalot(Clone)"))
        rooms.spawn("multivalot", place.pose());
}

void RaceManager::onPlayerLeft() {
    if (!std::exchange(ending_, true))
        send("endRace");
}

void RaceManager::onPropertiesUpdated() {
    Rooms& rooms = world().rooms();
    const RoomState* room = rooms.room();
    if (!room || !rooms.isRoomOwner() || room->properties.contains(kStartTime))
        return;
    for (const RoomPlayer& player : room->players)
        if (!propertyOf<bool>(player.properties, kLoadedLevel))
            return;
    rooms.setRoomProperties({{kStartTime, int(world().clock().time() * 1000)}});
}

Sequence RaceManager::endRace() {
    co_await wait(kEndOfRace);
    world().rooms().leaveRoom();
}

void RaceManager::onLeftRoom() {
    world().rooms().disconnect();
}

void RaceManager::onDisconnected() {
    loadScene(kLobbySceneName);
}

void sendmessage::sendnow() {
    InputField& input = find<InputField>("textiisend");
    viestiaa = input.text();
    RaceManager& manager = find<RaceManager>("GameManager");
    manager.mymessage = viestiaa;
    manager.laitaviesti();
    input.setText("");
}

} // namespace kickstand
