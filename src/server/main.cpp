/*
 * Runs the server as a command-line program: it fills in settings, lets the options override them,
 * starts a Server and sleeps until SIGINT or SIGTERM. The Server lives inside the try block, so it
 * is destroyed as soon as the wait ends, and main then returns 0.
 */
#include "platform/system/command_line.h"
#include "server/server.h"

#include <fmt/core.h>

#include <csignal>

int main(int argc, char** argv) {
    using namespace kickstand;

    ServerSettings settings = publicServerSettings();
    settings.data = "kickstand-data";
    settings.port = kDefaultServerPort;
    settings.logFrom = LogLevel::Information;

    CommandLine commandLine("Serves Kickstand's accounts, rankings and rooms.");
    commandLine.option("--data", settings.data, "The folder of the records; kickstand-data by default");
    commandLine.option("--listen", settings.listen,
                       "The address to listen on; loopback by default, 0.0.0.0 for all");
    // The text is built before parse runs, so it shows the default and not the port given.
    commandLine.option("--port", settings.port,
                       fmt::format("TCP and UDP; {} by default, 0 for any", settings.port));
    commandLine.option("--cert", settings.certificate, "A PEM certificate, for HTTPS");
    commandLine.option("--key", settings.key, "The certificate's private key");
    if (const auto exitCode = commandLine.parse(argc, argv))
        return *exitCode;

    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const Server server(settings);
        // Asked of the server, not taken from the settings, since port 0 leaves the choice to the
        // system.
        const ServerAddress address = server.address();
        fmt::print("Listening on {}{}:{}\n", address.secure ? "https://" : "", address.host, address.port);
        // A piped stdout is buffered, and the line would otherwise stay unseen during the wait.
        std::fflush(stdout);

        int signal = 0;
        sigwait(&endings, &signal);
    } catch (const std::exception& error) {
        fmt::print(stderr, "kickstand-server: {}\n", error.what());
        return 1;
    }
}
