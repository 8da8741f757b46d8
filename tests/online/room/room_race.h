// Four phones in one room, on a server of their own on loopback.
#pragma once

#include "content/game_content.h"
#include "drive/driver.h"
#include "platform/rooms/rooms.h"
#include "platform/system/frame_pacer.h"
#include "server/server.h"
#include "support/test_world.h"

#include <deque>

namespace kickstand {

class Renderer;

struct Phone {
    Phone(Content content, const WorldSettings& settings) : world(std::move(content), settings) {}

    TestWorld world;
    drive::Driver player{world};

    Rooms& rooms() { return world.rooms(); }
    Object bike() { return world.find("mopo"); }
};

class RoomRace : public testing::Test {
protected:
    std::optional<Server> server{std::in_place};
    std::deque<Phone> phones;

    /// A phone that rides `model` and is connected, named "Rider" and its number.
    Phone& addPhone(int model, ServerLink link = {}, Renderer* renderer = nullptr);

    /// Every phone joins the first one's room, which then loads the scene.
    void gather(std::string_view scene);

    /// In real time, for at most `seconds`.
    bool runUntil(const std::function<bool()>& done, float seconds = 60);
    void runSeconds(float seconds);
    void runFrames(int count);

    /// What every phone knows of a player's status line.
    std::vector<std::string> statusLinesOf(int player);

private:
    FramePacer pacer_;
};

} // namespace kickstand
