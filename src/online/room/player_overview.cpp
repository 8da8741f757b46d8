/*
 * Shows the room's players in one text: first their names below what the text already holds, then
 * a list of scores and names that replaces it all at each refresh.
 */
#include "online/room/player_overview.h"

#include "platform/rooms/rooms.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

constexpr float kRefresh = 5; ///< Seconds.

/// Those who are in the room now, in the order of joining.
std::vector<const RoomPlayer*> playersHere(World& world) {
    // The pointers lead into the room's own player list, so both callers use them at once and keep
    // none. Outside a room the result is empty.
    std::vector<const RoomPlayer*> here;
    if (const RoomState* room = world.rooms().room())
        for (const RoomPlayer& player : room->players)
            if (!player.inactive)
                here.push_back(&player);
    return here;
}

} // namespace

void PlayerOverviewPanel::start() {
    std::string list = playerlistss->text();
    for (const RoomPlayer* player : playersHere(world()))
        list += "\n" + player->nickname;
    playerlistss->setText(list);
    repeat(kRefresh, kRefresh, [this] { updatelisttt(); });
}

void PlayerOverviewPanel::updatelisttt() {
    std::string list;
    // Inserting at the front turns joining order A, B, C into rows C, B, A.
    for (const RoomPlayer* player : playersHere(world()))
        list.insert(
            0, joined("(Score:", propertyOf<int>(player->properties, "score"), ") ", player->nickname, "\n"));
    playerlistss->setText(list);
}

} // namespace kickstand
