/*
 * Applies the requests of a room's players to the shared state and relays the outcome as notices.
 * A player enters through admit, acts through the handle overloads and goes through dismiss, which
 * may keep the seat until expirePlaces frees it. Handlers make their checks before they change
 * anything, so a thrown Breach leaves the room as it was. Objects and taken views are held so that
 * admit can replay them to late players.
 */
#include "server/rooms/hosted_room.h"

#include "server/rooms/room_rules.h"

#include <algorithm>

namespace kickstand {

using namespace protocol;

namespace {

// Milliseconds, as in the options; dismiss turns them into seconds.
constexpr int kLongestTimeToLive = 60'000;
constexpr int kMostJoins = INT32_MAX / kViewsPerPlayer - 1; ///< So that view numbers fit.
constexpr int kMostObjectsEach = 2;                         ///< A bike and the start lights.

// A player's views are the block that starts at number * kViewsPerPlayer: with blocks of 1000,
// views 3000 to 3999 would be player 3's. Block 0 belongs to no player, as numbers start at 1.
int spawnerOf(int view) {
    return view / kViewsPerPlayer;
}

/// False, and no change, if the result would be too many.
bool tryMerge(Properties& properties, Properties changes) {
    // insert skips keys that are already there, so the changes win: {a=1, b=2} with {b=3} gives
    // {a=1, b=3}.
    changes.insert(properties.begin(), properties.end());
    if (changes.size() > kMostProperties)
        return false;
    properties = std::move(changes);
    return true;
}

} // namespace

HostedRoom::HostedRoom(const std::string& name, const RoomOptions& options, PacketSender send)
    : state_{.name = name, .options = options}, send_(std::move(send)) {
    if (options.maxPlayers < 1 || options.maxPlayers > kMostPlayers || options.playerTimeToLive < 0 ||
        options.playerTimeToLive > kLongestTimeToLive)
        throw Breach{"room options out of range"};
}

RoomInfo HostedRoom::info() const {
    return {state_.name, state_.options, int(seats_.size()), isAbandoned()};
}

// Kept places count as taken. Player numbers are not reused, so the limit on joins holds for the
// room's whole life.
bool HostedRoom::admitsStrangers() const {
    return state_.options.open && std::ssize(seats_) < state_.options.maxPlayers && lastNumber_ < kMostJoins;
}

int HostedRoom::admit(PeerId peer, const std::string& returnKey, const std::string& nickname) {
    // Only a seat without a peer can be taken up again; the player then has the old number and
    // properties.
    const auto kept = std::ranges::find_if(
        seats_, [&](const auto& seat) { return !seat.second.peer && seat.second.returnKey == returnKey; });
    // A room without an owner lets its first player in even if it was created closed.
    if (kept == seats_.end() && !isAbandoned() && !admitsStrangers())
        return 0;

    const int number = kept != seats_.end() ? kept->first : state_.players.emplace_back(++lastNumber_).number;
    seats_[number] = {peer, returnKey};
    RoomPlayer& player = *state_.player(number);
    player.nickname = nickname;
    player.inactive = false;
    if (state_.owner == 0)
        state_.owner = number;

    // The newcomer gets the whole state, which already includes them. Objects and taken views are
    // not part of it and follow one by one.
    tellAll(PlayerEntered{player}, number);
    tell(number, Joined{number, state_});
    for (const auto& [view, object] : objects_)
        tell(number, object);
    for (const auto& [view, holder] : takenViews_)
        tell(number, ViewOwnerChanged{view, holder});
    return number;
}

void HostedRoom::dismiss(int number, bool keepPlace, double now) {
    Seat& seat = seats_.at(number);
    // Emptied first, so that the notices below skip the leaver and the search for an heir passes
    // them by.
    seat.peer.reset();
    seat.keptUntil = now + state_.options.playerTimeToLive / 1000.0;

    handle(number, DespawnOwn{});
    // The assignment inside the call both stores and sends 0: the view falls back to the room's
    // owner.
    for (auto& [view, holder] : takenViews_)
        if (holder == number)
            tellAll(ViewOwnerChanged{view, holder = 0});

    // The lowest number still connected inherits. With nobody connected the owner becomes 0, and
    // RoomHub then erases the room along with its kept places.
    if (state_.owner == number) {
        const auto heir =
            std::ranges::find_if(seats_, [](const auto& it) { return it.second.peer.has_value(); });
        state_.owner = heir == seats_.end() ? 0 : heir->first;
        tellAll(OwnerChanged{state_.owner});
    }

    if (keepPlace && state_.options.playerTimeToLive > 0) {
        state_.player(number)->inactive = true;
        tellAll(PlayerLeft{number, true});
    } else {
        remove(number);
    }
}

void HostedRoom::remove(int number) {
    seats_.erase(number);
    std::erase_if(state_.players, [&](const RoomPlayer& player) { return player.number == number; });
    tellAll(PlayerLeft{number, false});
}

bool HostedRoom::expirePlaces(double now) {
    // Collected first, since remove erases from seats_.
    std::vector<int> expired;
    for (const auto& [number, seat] : seats_)
        if (!seat.peer && seat.keptUntil <= now)
            expired.push_back(number);
    for (const int number : expired)
        remove(number);
    return !expired.empty();
}

void HostedRoom::rename(int number, const std::string& nickname) {
    state_.player(number)->nickname = nickname;
    tellAll(NicknameChanged{number, nickname});
}

void HostedRoom::handle(int number, const SetPlayerProperties& request) {
    if (!tryMerge(state_.player(number)->properties, request.changes))
        throw Breach{"too many properties"};
    tellAll(PlayerPropertiesChanged{number, request.changes});
}

// A compare-and-set: if two players both expect turn=1, the first to change it wins and the second
// is ignored. An empty expected matches any state. A merge past the limit is ignored in the same
// way.
void HostedRoom::handle(int, const SetRoomProperties& request) {
    if (std::ranges::includes(state_.properties, request.expected) &&
        tryMerge(state_.properties, request.changes))
        tellAll(RoomPropertiesChanged{request.changes});
}

void HostedRoom::handle(int number, const SetAccess& request) {
    requireOwner(number);
    state_.options.open = request.open;
    state_.options.visible = request.visible;
    tellAll(request);
}

void HostedRoom::handle(int number, const LoadScene& request) {
    requireOwner(number);
    if (!isRoomScene(request.scene))
        throw Breach{"an unlisted scene"};
    state_.scene = request.scene;
    // This also frees the views and each player's share of kMostObjectsEach for the new scene.
    objects_.clear();
    takenViews_.clear();
    tellAll(request);
}

void HostedRoom::handle(int number, const Spawn& request) {
    const TemplateRule* rule = templateRule(request.templateName);
    const auto owned =
        std::ranges::count_if(objects_, [&](const auto& it) { return spawnerOf(it.first) == number; });
    if (!rule || spawnerOf(request.view) != number || objects_.contains(request.view) ||
        owned >= kMostObjectsEach)
        throw Breach{"a spawn that is not allowed"};
    if (rule->ownerOnly)
        requireOwner(number);
    objects_[request.view] = request;
    tellAll(request, number);
}

void HostedRoom::handle(int number, const DespawnOwn&) {
    std::erase_if(objects_, [&](const auto& object) {
        if (spawnerOf(object.first) != number)
            return false;
        tellAll(Despawned{object.first});
        return true;
    });
}

void HostedRoom::handle(int number, const RequestOwnership& request) {
    if (request.view < kFirstSharedView || request.view > kLastSceneView)
        throw Breach{"a claim on what does not change hands"};
    // The latest claim wins; the previous holder learns of it from the notice.
    takenViews_[request.view] = number;
    tellAll(ViewOwnerChanged{request.view, number});
}

void HostedRoom::handle(int number, const Call& request) {
    const CallRule* rule = callRule(request.operation);
    if (!rule)
        throw Breach{"an unlisted remote call"};
    if (rule->ownerOnly)
        requireOwner(number);

    const auto target = objects_.find(request.view);
    if (target == objects_.end())
        return; // it went while the call was on its way
    // Never null here: only templates with a rule get into objects_.
    const TemplateRule& kind = *templateRule(target->second.templateName);
    if (!kind.isBike || (rule->onPoliceOnly && !kind.isPolice))
        throw Breach{"a remote call on the wrong kind of object"};
    // The sender's number is filled in here, not taken from the request.
    tellAll(Call{request.view, request.operation, request.argument, number});
}

void HostedRoom::handle(int number, const Update& request) {
    if (request.view >= kFirstOwnersView && request.view <= kLastSceneView) {
        const auto taken = takenViews_.find(request.view);
        // A view that nobody took, or whose holder left (0), is the room owner's; one held by
        // player 4 accepts updates from 4 only.
        if (number != (taken != takenViews_.end() && taken->second != 0 ? taken->second : state_.owner))
            return; // it changed hands while the update was on its way
    } else if (spawnerOf(request.view) != number) {
        throw Breach{"an update of another player's object"};
    } else if (const auto object = objects_.find(request.view); object != objects_.end()) {
        object->second.pose = request.state.pose;
    } else {
        return;
    }
    tellAll(request, number);
}

void HostedRoom::requireOwner(int number) const {
    if (number != state_.owner)
        throw Breach{"only the room's owner may do that"};
}

void HostedRoom::tell(int number, const Notice& notice) const {
    send_(*seats_.at(number).peer, encodeNotice(notice), Delivery::Reliable);
}

// Encoded once for all receivers. Seats without a peer are skipped, and the default except of 0
// matches no player.
void HostedRoom::tellAll(const Notice& notice, int except) const {
    const std::string packet = encodeNotice(notice);
    for (const auto& [number, seat] : seats_)
        if (seat.peer && number != except)
            send_(*seat.peer, packet,
                  std::holds_alternative<Update>(notice) ? Delivery::Latest : Delivery::Reliable);
}

} // namespace kickstand
