/*
 * Plays a script against the game from the command line. main turns the options into
 * WorldSettings, reads the whole script and passes both to play, which builds a World with a
 * Driver over it and feeds it the lines in turn. The relaunch command is handled in play and not
 * by the Driver, because it replaces both of them. A failure ends the run with a message on
 * standard error and exit code 1.
 */
#include "content/game_content.h"
#include "drive/driver.h"
#include "platform/render/renderer.h"
#include "platform/system/command_line.h"
#include "platform/system/temporary_folder.h"
#include "platform/system/window.h"
#include "platform/world.h"
#include "server/server.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>

namespace kickstand::drive {
namespace {

/// Ends the game and starts it again on the same profile.
constexpr std::string_view kRelaunch = "relaunch";

/// Something to draw on, for the scripts that take pictures.
struct Darkroom {
    // Members are built in order and destroyed in reverse, so the window is there before the
    // renderer and outlives it.
    Window window{{.offscreen = true}};
    Renderer renderer;
};

std::string readScript(const std::string& path) {
    std::ifstream file(path);
    if (path != "-" && !file)
        throw Failure("cannot read it");
    return {std::istreambuf_iterator<char>(path == "-" ? std::cin : file), {}};
}

std::optional<Date> dateFrom(const std::string& text) {
    const std::optional<Date> date = Date::parse(text);
    if (!date)
        throw Failure("a date is written YYYY-MM-DD");
    return date;
}

void play(const std::string& script, WorldSettings settings) {
    std::optional<Darkroom> darkroom;
    // The renderer has to be in the settings before the world is built, so the script is searched
    // beforehand. A match inside a comment merely sets up a renderer that takes no picture.
    if (script.find("shot ") != script.npos) {
        settings.renderer = &darkroom.emplace().renderer;
        settings.renderer->setAntialiasing(true);
    }

    std::optional<World> world;
    std::optional<Driver> driver;
    const auto launch = [&] {
        // On a relaunch, emplace destroys the old World before it builds the next. The Driver is
        // new too, so held fingers are forgotten and its random draws start again from the seed.
        driver.emplace(world.emplace(gameContent(), settings), settings.seed);
        if (!settings.server.waitsForAnswers)
            driver->keepRealTime();
    };
    launch();
    forEachLine(script, [&](const Line& line) {
        if (line.command() != kRelaunch)
            return driver->execute(line);
        // The new date stays in the settings, so a later relaunch without one keeps it.
        if (line.count() > 0)
            settings.date = dateFrom(line.word(0));
        launch();
    });
}

} // namespace
} // namespace kickstand::drive

int main(int argc, char** argv) {
    using namespace kickstand;

    WorldSettings settings;
    std::string script = "-", date = "2026-06-20", server;
    int seed = 1;
    CommandLine commandLine("Plays Kickstand from a script, without a window and as fast as it goes.");
    commandLine.option("script", script, "A file of commands, or - for standard input");
    commandLine.option("--profile", settings.profile, "The folder of the saved game; a fresh one by default");
    commandLine.option("--server", server, "Play in real time against [https://]HOST[:PORT]");
    commandLine.option("--size", settings.screenSize, "The size of the screen");
    commandLine.option("--seed", seed, "Decides every random draw");
    commandLine.option("--date", date, "Today, as YYYY-MM-DD; by default one fixed day, so that runs repeat");
    if (const auto exitCode = commandLine.parse(argc, argv))
        return *exitCode;

    try {
        // Lives until the end of the try block, and so outlasts the world that play may keep in
        // it.
        const TemporaryFolder fresh;
        if (settings.profile.empty())
            settings.profile = fresh.path();
        settings.server = linkToServer(server, settings.profile);
        settings.server.waitsForAnswers = server.empty();
        settings.seed = seed;
        settings.date = drive::dateFrom(date);
        drive::play(drive::readScript(script), settings);
    } catch (const std::exception& error) {
        // Puts what the script has printed ahead of the error when both streams share one output.
        std::fflush(stdout);
        fmt::print(stderr, "{}: {}\n", script, error.what());
        return 1;
    }
}
