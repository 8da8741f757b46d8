#include "content/game_content.h"
#include "platform/system/temporary_folder.h"
#include "support/programs.h"
#include "support/test_world.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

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

/// Where the circuit's race starts, read from the scene itself.
struct Circuit {
    Vec3 grid, lapLine;

    Circuit() {
        TestWorld world(gameContent());
        world.loadScene("touchonline2");
        grid = world.find("spawnplace").position();
        lapLine = world.find("pistenollaus").position();
    }
};

constexpr std::string_view kNames[] = {"Aino", "Eero", "Ilona", "Oona"};

/// The part of a racer's script from its lobby to the end of its chat. Each game rides the model of its own
/// number, so that the others can tell its copy by name ("mopo2(Clone)"), and it waits on what it can see,
/// or on a file that the test writes once every game has seen the same, never on the clock.
std::string racer(int model, const Circuit& circuit, std::string_view folder, std::string_view lobby,
                  std::string_view start) {
    const std::string_view name = kNames[model - 1];
    std::string lines = fmt::format(
        "pref myname text {}\npref newplayergarages int 1\npref mopo int {}\npref multitrackis int 1\n"
        "pref arvospeed int 60\npref arvoacc int 25\npref arvowheelie int 20\npref arvogrip int 90\n"
        "scene 4\nuntil onscreen:createroom == 1 30\n",
        name, model);
    lines += lobby;
    lines += "until scene == 12 120\n";
    for (int other = 1; other <= 4; ++other)
        if (other != model)
            lines += fmt::format("until exists:mopo{}(Clone) == 1 60\n", other);
    lines += start;
    const std::string shot = fmt::format("wait 1.5\nshot {}grid_{}.png\n", testing::TempDir(), name);

    // On the grid, held there through the countdown with the throttle open, and then away.
    const Vec3 grid = circuit.grid;
    lines += fmt::format(R"(
until text:coinprefab(Clone) has "Starting race in" 60
expect z:mopo > {0}
expect z:mopo < {1}
{3}hold Accel
until bike:lap > 0 30
expect z:mopo < {1}
until z:mopo > {2} 60
release Accel
hold Brake
until bike:speed < 1 30
release Brake
)",
                         grid.z - 0.5f, grid.z + 0.5f, grid.z + 100, shot);

    // Each of the others rides off the grid, past the places where the bikes spawned.
    for (int other = 1; other <= 4; ++other)
        if (other != model)
            lines += fmt::format("until z:mopo{}(Clone) > {} 120\n", other, grid.z + 15);

    // A lap: back before the line, in a lane of its own, and over it.
    const Vec3 lapLine = circuit.lapLine;
    lines += fmt::format(R"(
until bike:lap > 21 60
move mopo {} {} {} 0
hold Accel
until z:mopo > {} 30
release Accel
hold Brake
until bike:speed < 1 30
release Brake
)",
                         grid.x - 2 * float(model - 1), grid.y + 0.6f, lapLine.z - 10, lapLine.z + 3);
    for (const std::string_view rider : kNames)
        lines += fmt::format("until text:playerlistss has \"{}: My Lap time: \" 60\n", rider);
    lines += fmt::format(R"(print text:playerlistss
until file:{0}/chat == 1 300
tap textiisend
type "Hello from {1}"
tap send
expect text:textiisend == ""
)",
                         folder, name);
    for (const std::string_view rider : kNames)
        lines += fmt::format("until text:playerlistss has \"{0}: Hello from {0}\" 60\n", rider);
    lines += "print text:playerlistss\n";
    return lines;
}

/// Four real games race on the circuit against a real server: the owner starts, each game lines up,
/// counts down, sees the other three ride, and reads every rider's lap time and chat on its status lines.
/// When the owner leaves, the first guest is the owner, and everyone is back in the lobby.
TEST(LobbyProgramsLong, FourGamesRaceOnTheCircuitEachSeeingTheOtherThree) {
    const TemporaryFolder data, scripts;
    ServerProgram server(data.path());
    const Circuit circuit;
    const std::string& folder = scripts.path();

    const std::string owner = racer(1, circuit, folder, R"(
tap createroom
tap create
until text:roomhint has "4 of 4" 120
tap PlayerReadyButton
until onscreen:StartGameButton == 1 120
tap StartGameButton
)",
                                    "tap startbutton\n") +
                              fmt::format(R"(
until file:{}/leave == 1 300
tap pause
tap garage
until scene == 4 60
until onscreen:createroom == 1 60
)",
                                          folder);
    // The guests join one after another, so that the first to join is the heir.
    const auto guest = [&](int model) {
        const std::string lobby = fmt::format(R"(
tap roomlist
until exists:RoomPlayersText == 1 60
until text:RoomPlayersText == "{} / 4" 120
tap Join
until onscreen:PlayerReadyButton == 1 60
tap PlayerReadyButton
)",
                                              model - 1);
        std::string script = racer(model, circuit, folder, lobby, "");
        script += "until exists:mopo1(Clone) == 0 300\n";
        if (model == 2)
            script += "until x:startbutton < 5000 4\n";
        return script + "until scene == 4 60\nuntil onscreen:createroom == 1 60\n";
    };

    std::deque<Program> games;
    const auto start = [&](const std::string& script) {
        const std::string path = fmt::format("{}/{}.drive", folder, games.size());
        std::ofstream(path) << script;
        games.emplace_back("kickstand-drive", std::vector<std::string>{"--server", server.name, path});
    };
    start(owner);
    for (int model = 2; model <= 4; ++model)
        start(guest(model));

    // Everyone has read the four lap times before anyone's chat takes their place, and everyone has read
    // the four chats before the owner leaves.
    for (const std::string_view barrier : {"chat", "leave"}) {
        for (Program& game : games)
            EXPECT_TRUE(game.readLine().starts_with("text:playerlistss = ")) << "before the " << barrier;
        std::ofstream(folder + "/" + std::string(barrier)) << "go\n";
    }
    for (Program& game : games)
        EXPECT_EQ(game.end(), 0) << "its script names the line that failed";
    for (const std::string_view name : kNames) // each from its own rider's seat
        EXPECT_TRUE(std::filesystem::exists(fmt::format("{}grid_{}.png", testing::TempDir(), name)));
}

/// A police rider and a moped rider, each in a game of its own, in the town's room: the moped runs into the
/// police bike, and the police rider is paid once for the catch.
TEST(LobbyProgramsLong, APoliceRiderInTheTownCatchesAMopedAndIsPaidOnce) {
    const TemporaryFolder data, scripts;
    ServerProgram server(data.path());
    const std::string& folder = scripts.path();
    const auto opening = [](std::string_view name, int model) {
        return fmt::format(
            "pref myname text {}\npref newplayergarages int 1\npref mopo int {}\npref multitrackis int 0\n"
            "pref arvospeed int 60\npref arvoacc int 25\npref arvowheelie int 20\npref arvogrip int 90\n"
            "pref coins int 50\nscene 4\nuntil onscreen:createroom == 1 30\n",
            name, model);
    };
    const std::string police = opening("Aino", 26) + fmt::format(R"(
tap createroom
tap create
until text:roomhint has "2 of 4" 120
tap PlayerReadyButton
until onscreen:StartGameButton == 1 120
tap StartGameButton
until scene == 5 120
until exists:mopo1(Clone) == 1 60
move mopo -380 0.6 -3 90
until pref:coins == 150 120
print pref:coins
until file:{}/caught == 1 120
expect pref:coins == 150
tap pause
tap garage
until scene == 4 60
)",
                                                                 folder);
    const std::string moped = opening("Eero", 1) + R"(
tap roomlist
until exists:RoomPlayersText == 1 60
until text:RoomPlayersText == "1 / 4" 120
tap Join
until onscreen:PlayerReadyButton == 1 60
tap PlayerReadyButton
until scene == 5 120
until exists:mopo26(Clone) == 1 60
until x:mopo26(Clone) > -381 60
until x:mopo26(Clone) < -379 60
move mopo -400 0.6 -3 90
hold Accel
until text:coinprefab(Clone) has "Moped cathched" 60
release Accel
expect text:coinprefab(Clone) != "Moped cathched! + 100 coins"
expect x:mopo < -378
expect pref:coins == 50
print pref:coins
until scene == 4 60
)";

    std::deque<Program> games;
    for (const std::string& script : {police, moped}) {
        const std::string path = fmt::format("{}/{}.drive", folder, games.size());
        std::ofstream(path) << script;
        games.emplace_back("kickstand-drive", std::vector<std::string>{"--server", server.name, path});
    }
    EXPECT_EQ(games[0].readLine(), "pref:coins = 150");
    EXPECT_EQ(games[1].readLine(), "pref:coins = 50");
    std::ofstream(folder + "/caught") << "go\n";
    for (Program& game : games)
        EXPECT_EQ(game.end(), 0) << "its script names the line that failed";
}

} // namespace
} // namespace kickstand
