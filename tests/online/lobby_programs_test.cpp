#include "platform/system/temporary_folder.h"
#include "support/programs.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>

namespace kickstand {
namespace {

/// What each game does once the server has gone: it finds a way back, with its coins.
constexpr std::string_view kAfterTheServer = R"(
until onscreen:retry == 1 30
tap togarage
wait 0.5
expect scene == 0
expect pref:coins == {coins}
)";

std::string opening(std::string_view name, int coins) {
    return fmt::format(
        "pref myname text {}\npref newplayergarages int 1\npref coins int {}\npref multitrackis "
        "int 1\nscene 4\nuntil onscreen:createroom == 1 20\n",
        name, coins);
}

/// Real games, each in a process of its own, against a real server on loopback. Five games that keep real
/// time are too slow under the sanitizers, so this runs with the long tests.
TEST(LobbyProgramsLong, FourGamesFillARoomAFifthIsRefusedAndAKilledServerLeavesEveryoneTheirCoins) {
    const TemporaryFolder data, scripts;
    ServerProgram server(data.path());

    const std::string owner = opening("Aino", 1001) + R"(
tap createroom
tap create
until text:roomhint has "4 of 4" 60
tap PlayerReadyButton
until onscreen:StartGameButton == 1 60
print onscreen:StartGameButton
)";
    const auto guest = [](std::string_view name, int coins) {
        return opening(name, coins) + R"(
tap roomlist
until exists:RoomNameText == 1 30
until text:RoomNameText == "Aino's room" 30
tap Join
until onscreen:PlayerReadyButton == 1 20
tap PlayerReadyButton
)";
    };
    const std::string fifth = opening("Veikko", 1005) + R"(
tap roomlist
until exists:RoomPlayersText == 1 30
until text:RoomPlayersText == "4 / 4" 60
tap Join
until onscreen:createroom == 1 20
expect onscreen:PlayerReadyButton == 0
print onscreen:createroom
)";

    std::deque<Program> games;
    const auto start = [&](const std::string& script, int coins) {
        const std::string path = fmt::format("{}/{}.drive", scripts.path(), games.size());
        std::ofstream(path) << script << fmt::format(fmt::runtime(kAfterTheServer), fmt::arg("coins", coins));
        games.emplace_back("kickstand-drive", std::vector<std::string>{"--server", server.name, path});
    };
    start(owner, 1001);
    start(guest("Eero", 1002), 1002);
    start(guest("Ilona", 1003), 1003);
    start(guest("Oona", 1004), 1004);
    EXPECT_EQ(games[0].readLine(), "onscreen:StartGameButton = 1");
    start(fifth, 1005);
    EXPECT_EQ(games[4].readLine(), "onscreen:createroom = 1");

    server.end(SIGKILL);
    for (Program& game : games)
        EXPECT_EQ(game.end(), 0) << "its script names the line that failed";
}

} // namespace
} // namespace kickstand
