/*
 * Keeps a local picture of the room in step with the server. The public methods mostly send
 * requests; `receive` later hands the server's notices to `Inbox`, which updates `room_` and the
 * views and raises events for the game. Some changes do not wait for the server: the player's own
 * properties, a spawned object and a claim on a shared view take effect at once. `receive` also
 * moves the views that others own, and `transmit` sends the states of the player's own. `hangUp`
 * drops the connection and the room, `forgetRoom` just the room.
 */
#include "platform/rooms/rooms.h"

#include "platform/cloud/secrets.h"
#include "platform/core/scene.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/room_connection.h"
#include "platform/world.h"

#include <algorithm>

namespace kickstand {

using namespace protocol;

namespace {

constexpr const char* kScore = "score";

// Adds and overwrites, but does not remove: names missing from `changes` keep their values.
void merge(Properties& properties, const Properties& changes) {
    for (const auto& [name, value] : changes)
        properties[name] = value;
}

} // namespace

/// Acts on one notice from the server.
struct Rooms::Inbox {
    Rooms& rooms;
    bool loadsScene = false; ///< The notices behind this one belong to the next scene.

    /// Outside a room, only these few mean anything.
    template <class Message>
    void operator()(const Message& notice) {
        // Chosen at compile time: a message with an `anywhere` overload is handled in or out of a
        // room, and the others are dropped while there is no room.
        if constexpr (requires { anywhere(notice); })
            anywhere(notice);
        else if (rooms.room_)
            inRoom(*rooms.room_, notice);
    }

    void anywhere(const Welcome&) {
        rooms.welcomed_ = true;
        rooms.events.connected();
    }

    void anywhere(const RoomListChanged& notice) {
        if (rooms.inLobby_)
            rooms.events.roomListUpdated(notice.rooms);
    }

    void anywhere(const CreateFailed&) { rooms.events.createRoomFailed(); }
    void anywhere(const JoinFailed&) { rooms.events.joinRoomFailed(); }
    void anywhere(const JoinRandomFailed&) { rooms.events.joinRandomFailed(); }
    void anywhere(const Echo&) {}

    void anywhere(const Joined& notice) {
        // From here on, `room_` holds the local player for as long as it is set.
        // `setPlayerProperties` and `score` use that entry without a null check.
        if (!notice.room.player(notice.number))
            return rooms.hangUp("the server has lost track of this player");
        rooms.room_ = notice.room;
        rooms.number_ = notice.number;
        rooms.inLobby_ = false;
        rooms.events.joinedRoom();
        // `room_` is tested again because the handler of `joinedRoom` may have disconnected.
        if (rooms.room_ && !notice.room.scene.empty())
            inRoom(*rooms.room_, LoadScene{notice.room.scene});
    }

    void inRoom(RoomState&, const Left&) {
        rooms.forgetRoom();
        rooms.events.leftRoom();
    }

    void inRoom(RoomState& room, const PlayerEntered& notice) {
        // A player who returns to a kept place has the old number, so that entry is replaced
        // instead of added twice.
        RoomPlayer* kept = room.player(notice.player.number);
        (kept ? *kept : room.players.emplace_back()) = notice.player;
        rooms.events.playerEntered(notice.player);
    }

    void inRoom(RoomState& room, const PlayerLeft& notice) {
        RoomPlayer* player = room.player(notice.number);
        if (!player || notice.number == rooms.number_)
            return;
        // A player who drops out with a place kept is reported then, and not again when a second
        // notice gives the place up.
        const bool news = !player->inactive;
        player->inactive = notice.placeKept;
        // A copy, because erasing from the list would leave `player` dangling before the event is
        // raised.
        const RoomPlayer leaver = *player;
        if (!notice.placeKept)
            std::erase_if(room.players, [&](const RoomPlayer& it) { return it.number == notice.number; });
        if (news)
            rooms.events.playerLeft(leaver);
    }

    void inRoom(RoomState& room, const OwnerChanged& notice) {
        room.owner = notice.number;
        if (const RoomPlayer* owner = room.player(notice.number))
            rooms.events.ownerSwitched(*owner);
    }

    void inRoom(RoomState& room, const NicknameChanged& notice) {
        if (RoomPlayer* player = room.player(notice.number))
            player->nickname = notice.nickname;
    }

    void inRoom(RoomState& room, const PlayerPropertiesChanged& notice) {
        RoomPlayer* player = room.player(notice.number);
        if (!player)
            return;
        if (notice.number != rooms.number_) // the local player's may already be newer
            merge(player->properties, notice.changes);
        rooms.events.playerPropertiesUpdated(*player, notice.changes);
    }

    void inRoom(RoomState& room, const RoomPropertiesChanged& notice) {
        merge(room.properties, notice.changes);
    }

    void inRoom(RoomState& room, const SetAccess& notice) {
        room.options.open = notice.open;
        room.options.visible = notice.visible;
    }

    void inRoom(RoomState& room, const LoadScene& notice) {
        rooms.world_.loadScene(notice.scene);
        room.scene = notice.scene;
        // These claims were for the old scene's shared views, whose numbers the next scene uses
        // again.
        rooms.sharedViewOwners_.clear();
        loadsScene = true;
    }

    void inRoom(RoomState& room, const Spawn& notice) {
        // Skipped while the game shows another scene than the room's, and for a view number that
        // is already in use, so that no object is built twice.
        if (rooms.world_.sceneName() == room.scene && !view(notice.view))
            rooms.instantiate(notice.view, notice.templateName, notice.pose);
    }

    void inRoom(RoomState&, const Despawned& notice) {
        // A scene's own views, up to 15, are not destroyed by a notice.
        if (const NetworkView* gone = view(notice.view); gone && notice.view > kLastSceneView)
            gone->object().destroy();
    }

    void inRoom(RoomState&, const ViewOwnerChanged& notice) {
        rooms.sharedViewOwners_[notice.view] = notice.number;
        if (NetworkView* changed = view(notice.view))
            changed->playback_ = {}; // the new owner has a clock of its own
    }

    void inRoom(RoomState&, const Call& notice) {
        // Must be set before the operation runs, since `remoteArgument` reads it from there.
        rooms.runningCall_ = {notice.sender, notice.argument};
        if (const NetworkView* target = view(notice.view))
            rooms.world_.scene().behaviours().trySend(target->object(), notice.operation);
    }

    void inRoom(RoomState&, const Update& notice) {
        if (NetworkView* moved = view(notice.view))
            moved->playback_.add(notice.state);
    }

    NetworkView* view(int number) const {
        const auto entry = rooms.views_.find(number);
        return entry == rooms.views_.end() ? nullptr : entry->second;
    }
};

Rooms::Rooms(World& world, ServerLink server) : world_(world), server_(std::move(server)) {}

Rooms::~Rooms() = default;

template <class Message>
void Rooms::send(bool allowed, const Message& message) {
    // After `leaveRoom`, requests sent through here are dropped until `forgetRoom` clears
    // `leaving_`.
    if (allowed && connection_ && !leaving_)
        connection_->send(message);
}

void Rooms::connect() {
    if (connection_)
        return;
    // Made once and kept across connections, so that a later `Hello` can claim the place kept for
    // an earlier one.
    if (returnKey_.empty())
        returnKey_ = randomHex(16);
    // Connecting again before the next `receive` therefore cancels a pending `disconnected` event.
    hungUp_.reset();
    connection_ =
        std::make_unique<RoomConnection>(server_, Hello{.returnKey = returnKey_, .nickname = nickname_});
}

void Rooms::disconnect() {
    if (connection_)
        hangUp("");
}

// Takes `reason` by value, because `receive` passes the connection's own text and the connection
// is destroyed here. The event waits in `hungUp_` until `receive` raises it.
void Rooms::hangUp(std::string reason) {
    hungUp_ = std::move(reason);
    connection_.reset();
    welcomed_ = inLobby_ = false;
    forgetRoom();
}

void Rooms::forgetRoom() {
    // Collected first, because disabling a view erases it from `views_`, which would upset a loop
    // over that map.
    std::vector<Object> spawned;
    for (const auto& [number, view] : views_)
        if (number > kLastSceneView)
            spawned.push_back(view->object());
    for (const Object object : spawned)
        object.destroy();
    room_.reset();
    sharedViewOwners_.clear();
    number_ = 0;
    leaving_ = false;
}

void Rooms::setNickname(const std::string& nickname) {
    nickname_ = nickname;
    if (connection_)
        connection_->send(SetNickname{nickname});
}

void Rooms::joinLobby() {
    inLobby_ = connection_ && !room_;
    send(inLobby_, WatchLobby{true});
}

void Rooms::leaveLobby() {
    // The event comes at once, without an answer from the server. Room lists that still arrive are
    // ignored, since `inLobby_` is already false.
    if (!std::exchange(inLobby_, false))
        return;
    send(true, WatchLobby{false});
    events.leftLobby();
}

void Rooms::createRoom(const std::string& name, const RoomOptions& options) {
    send(!room_, CreateRoom{name, options});
}

void Rooms::joinRoom(const std::string& name) {
    send(!room_, JoinRoom{name});
}

void Rooms::joinRandomRoom() {
    send(!room_, JoinRandomRoom{});
}

void Rooms::leaveRoom(bool keepPlace) {
    // The order matters: with `leaving_` set first, `send` would drop this very request.
    send(bool(room_), LeaveRoom{keepPlace});
    leaving_ = bool(room_);
}

void Rooms::setPlayerProperties(const Properties& changes) {
    // Applied before the server answers, so that changes add up: from a score of 10, two calls of
    // `addScore(5)` in one frame give 20, not 15.
    if (room_)
        merge(room_->player(number_)->properties, changes);
    send(bool(room_), SetPlayerProperties{changes});
}

int Rooms::score() const {
    return room_ ? propertyOf<int>(localPlayer()->properties, kScore) : 0;
}

void Rooms::setScore(int value) {
    if (value != score())
        setPlayerProperties({{kScore, value}});
}

void Rooms::addScore(int points) {
    // The sum is made in 64 bits and clamped, so 2147483647 plus 1 stays 2147483647 instead of
    // overflowing.
    setScore(int(std::clamp<long long>(0LL + score() + points, INT32_MIN, INT32_MAX)));
}

void Rooms::setRoomProperties(const Properties& changes, const Properties& expected) {
    send(bool(room_), SetRoomProperties{changes, expected});
}

void Rooms::setRoomAccess(bool open, bool visible) {
    send(isRoomOwner(), SetAccess{open, visible});
}

void Rooms::loadScene(const std::string& name) {
    send(isRoomOwner(), LoadScene{name});
}

Object Rooms::spawn(const std::string& templateName, const Pose& pose) {
    if (!room_)
        return {};
    // For player 2, a counter of 0 gives 2001 and 998 gives 2999, then 999 starts again at 2001.
    // It stays below 3000, because `ownerOfView` finds the player by dividing by 1000.
    const int view = number_ * kViewsPerPlayer + 1 + spawned_++ % (kViewsPerPlayer - 1);
    // The local copy is built at once under the number that the others will be told.
    send(true, Spawn{view, templateName, pose});
    return instantiate(view, templateName, pose);
}

Object Rooms::instantiate(int view, const std::string& templateName, const Pose& pose) {
    const Template& recipe = world_.content().findTemplate(templateName);
    const auto build = [&](Object root) {
        root.add<NetworkView>(view);
        recipe.build(root);
    };
    return world_.scene().instantiate({recipe.name, build}, pose);
}

void Rooms::destroyOwnObjects() {
    send(bool(room_), DespawnOwn{});
}

int Rooms::ownerOfView(int view) const {
    if (!room_)
        return 0;
    if (view > kLastSceneView)
        return view / kViewsPerPlayer;
    // A shared view belongs to whoever is noted here; without an entry, or with 0, it follows the
    // room's owner.
    const auto taken = sharedViewOwners_.find(view);
    return taken != sharedViewOwners_.end() && taken->second != 0 ? taken->second : room_->owner;
}

void Rooms::call(int view, std::string_view operation, int argument) {
    send(bool(room_), Call{view, std::string(operation), argument});
}

void Rooms::requestOwnership(int view) {
    if (!room_ || view < kFirstSharedView || view > kLastSceneView)
        return;
    send(true, RequestOwnership{view});
    // `isMine` is true from now on, so `follow` drops the old playback. A later `ViewOwnerChanged`
    // has the last word.
    sharedViewOwners_[view] = number_; // so that what is done with it now is not undone by old states
}

void Rooms::receive() {
    if (connection_)
        connection_->poll();

    Inbox inbox{*this};
    try {
        // `take` moves each notice out of the queue, so a handler may drop the connection while
        // its notice is still in use. The test of `connection_` then ends the loop.
        for (std::optional<Notice> notice;
             connection_ && !inbox.loadsScene && (notice = connection_->take());)
            std::visit(inbox, *notice);
    } catch (const Fault& unknown) {
        hangUp(std::string("the server asks for what this game does not have: ") + unknown.what());
    }
    // The remaining notices stay queued for a later call, and the views of the old scene are not
    // moved any more.
    if (inbox.loadsScene)
        return;

    // Checked after the loop, so that notices which arrived before the line broke are still acted
    // on.
    if (connection_ && !connection_->failure().empty())
        hangUp(connection_->failure());
    // `hungUp_` is emptied before the event is raised, so its handler may call `connect` straight
    // away.
    if (hungUp_)
        events.disconnected(*std::exchange(hungUp_, std::nullopt));
    for (const auto& [number, view] : views_)
        view->follow();
}

void Rooms::transmit() {
    if (!connection_)
        return;
    // With nobody else in the list, no states are prepared or sent.
    if (room_ && room_->players.size() > 1)
        for (const auto& [number, view] : views_)
            if (const ViewState* state =
                    view->isMine() ? view->stateToSend(int(world_.clock().frameCount())) : nullptr)
                send(true, Update{number, *state});
    // Runs outside a room too, so that the frame's other requests go out.
    connection_->flush();
}

} // namespace kickstand
