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

/// Real games, each in a process of its own, against a real server on loopback.
TEST(LobbyPrograms, FourGamesFillARoomAFifthIsRefusedAndAKilledServerLeavesEveryoneTheirCoins) {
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

/// Each of four games rides its own model, so that each can look for the other three by their copies' names.
std::string racer(std::string_view name, int model) {
    return fmt::format(
        "pref myname text {}\npref newplayergarages int 1\npref mopo int {}\npref multitrackis int "
        "1\nscene 4\nuntil onscreen:createroom == 1 20\n",
        name, model);
}

std::string seesTheOthers(int model) {
    std::string lines = "until scene == 12 60\n";
    for (int other = 1; other <= 4; ++other)
        if (other != model)
            lines += fmt::format("until exists:mopo{}(Clone) == 1 30\n", other);
    return lines;
}

/// Four real games race on the circuit: the owner starts, each sees the other three ride, and when the owner
/// leaves everyone is taken back to the lobby.
TEST(LobbyPrograms, FourGamesRaceOnTheCircuitEachSeeingTheOtherThree) {
    const TemporaryFolder data, scripts;
    ServerProgram server(data.path());

    const std::string owner = racer("Aino", 1) + R"(
tap createroom
tap create
until text:roomhint has "4 of 4" 60
tap PlayerReadyButton
until onscreen:StartGameButton == 1 60
tap StartGameButton
)" + seesTheOthers(1) + R"(
tap startbutton
print scene
wait 5
tap pause
tap garage
until scene == 4 30
)";
    const auto guest = [](std::string_view name, int model) {
        return racer(name, model) + R"(
tap roomlist
until exists:RoomNameText == 1 30
until text:RoomNameText == "Aino's room" 30
tap Join
until onscreen:PlayerReadyButton == 1 20
tap PlayerReadyButton
)" + seesTheOthers(model) +
               R"(
print scene
until scene == 4 60
)";
    };

    std::deque<Program> games;
    const auto start = [&](const std::string& script) {
        const std::string path = fmt::format("{}/{}.drive", scripts.path(), games.size());
        std::ofstream(path) << script;
        games.emplace_back("kickstand-drive", std::vector<std::string>{"--server", server.name, path});
    };
    start(owner);
    start(guest("Eero", 2));
    start(guest("Ilona", 3));
    start(guest("Oona", 4));
    for (Program& game : games)
        EXPECT_EQ(game.readLine(), "scene = 12");
    for (Program& game : games)
        EXPECT_EQ(game.end(), 0) << "its script names the line that failed";
}

} // namespace
} // namespace kickstand
