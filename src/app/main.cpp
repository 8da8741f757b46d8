/*
 * Reads the command line into window and world settings, settles the profile folder and the
 * server, then opens the shell on the garage scene and runs it. A standard exception thrown on the
 * way is printed to stderr and becomes exit code 1.
 */
#include "content/game_content.h"
#include "platform/shell.h"
#include "platform/system/command_line.h"
#include "platform/system/system.h"
#include "server/server.h"
#include "shared/scenes.h"
#include "shared/service_settings.h"

#include <fmt/core.h>

#include <random>

int main(int argc, char** argv) {
    using namespace kickstand;

    WindowSettings window;
    WorldSettings settings{.seed = std::random_device()(), .sound = SoundOutput::Device, .opensLinks = true};
    std::string server;

    CommandLine commandLine("Kickstand: wheelies, endos and drifts on mopeds and motorbikes.");
    commandLine.option("--profile", settings.profile, "The folder of the saved game");
    commandLine.option("--server", server, "Where rankings and rooms are: [https://]HOST[:PORT]");
    commandLine.option("--size", window.size, "The size of the window");
    commandLine.flag("--fullscreen", window.fullscreen, "Fill the screen");
    // A value here ends the program with that code before a profile or server is looked for.
    if (const auto exitCode = commandLine.parse(argc, argv))
        return *exitCode;

    try {
        if (settings.profile.empty())
            settings.profile = defaultProfileFolder();
        // The profile has to be settled first because the link is made with it. The service
        // settings are loaded only without --server.
        settings.server =
            linkToServer(server.empty() ? ServiceSettings::load().server : server, settings.profile);
        Shell shell(gameContent(), window, settings);
        shell.world().loadScene(SceneIndex::Garage);
        shell.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "kickstand: {}\n", error.what());
        return 1;
    }
}
