/*
 * Steps several game worlds together in one process, so that phones joined through the server can
 * hear from one another while a test waits. A test adds its phones first and then calls gather,
 * which makes the first phone the room's owner and so needs at least one. Every wait ends in
 * runFrames, which gives each phone one frame per paced step.
 */
#include "room_race.h"

#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/system/frame_pacer.h"
#include "shared/keys.h"
#include "shared/scenes.h"

#include <algorithm>

namespace kickstand {

Phone& RoomRace::addPhone(int model, ServerLink link, Renderer* renderer) {
    if (!link.locate)
        link = {.locate = [address = server->address()] { return address; },
                .waitsForAnswers = true,
                .timeout = 60};
    const int number = int(phones.size()) + 1;
    // A deque keeps references to its elements valid when it grows at the end, so the returned
    // Phone stays usable after later calls.
    Phone& phone = phones.emplace_back(
        gameContent(), WorldSettings{.seed = std::uint64_t(number), .renderer = renderer, .server = link});
    phone.player.run(joined(
        "pref mopo int ", model, "\n pref myname text \"Rider ", number, "\"\n pref mopedname text Bike",
        model, "\n pref arvospeed int 60\n pref arvoacc int 25\n pref arvogrip int 90\n pref maa int 0"));
    phone.rooms().setNickname(joined("Rider ", number));
    phone.rooms().connect();
    return phone;
}

// A failed ASSERT in here returns from gather alone, so the calling test goes on.
void RoomRace::gather(std::string_view scene) {
    Rooms& owner = phones[0].rooms();
    ASSERT_TRUE(runUntil([&] { return owner.isConnected(); }));
    owner.createRoom("x2t-race", {.playerTimeToLive = 10'000});
    ASSERT_TRUE(runUntil([&] { return owner.room() != nullptr; }));
    for (std::size_t i = 1; i < phones.size(); ++i) {
        Rooms& rooms = phones[i].rooms();
        ASSERT_TRUE(runUntil([&] { return rooms.isConnected(); }));
        rooms.joinRoom("x2t-race");
        ASSERT_TRUE(runUntil([&] { return rooms.room() != nullptr; }));
    }
    owner.loadScene(std::string(scene));
    const int bikes = int(phones.size());
    // With two phones, each world must show two bikes, its own and the other's copy, whether
    // tagged player or police.
    ASSERT_TRUE(runUntil([&] {
        return std::ranges::all_of(phones, [&](Phone& phone) {
            return phone.world.sceneName() == scene &&
                   std::ssize(phone.world.scene().findTagged("player")) +
                           std::ssize(phone.world.scene().findTagged("police")) ==
                       bikes;
        });
    }));
}

// The condition is checked before each frame and once more at the end, so it can run twice after
// coming true and must not change anything. A limit of 1.5 seconds allows 90 frames.
bool RoomRace::runUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < int(std::round(seconds * 60)) && !done(); ++frame)
        runFrames(1);
    return done();
}

void RoomRace::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        pacer_.waitForFrames();
        for (Phone& phone : phones)
            phone.world.frame();
    }
}

void RoomRace::runSeconds(float seconds) {
    runUntil([] { return false; }, seconds);
}

std::vector<std::string> RoomRace::statusLinesOf(int player) {
    std::vector<std::string> lines;
    for (Phone& phone : phones)
        if (const RoomState* room = phone.rooms().room())
            if (const RoomPlayer* known = room->player(player))
                lines.push_back(known->nickname);
    return lines;
}

} // namespace kickstand
