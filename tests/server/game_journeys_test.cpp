// Journeys of the real game against a separate kickstand-server, killed and started again between them.
#include "platform/system/temporary_folder.h"
#include "support/programs.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace kickstand {
namespace {

/// Plays a script in kickstand-drive, on that profile and in real time against that server.
int drive(const std::string& server, const std::string& profile, const std::string& script) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/journey.drive";
    std::ofstream(path) << script;
    Program game("kickstand-drive", {"--server", server, "--profile", profile, path});
    for (std::string line; !(line = game.readLine()).empty();)
        std::printf("%s\n", line.c_str());
    return game.end();
}

constexpr std::string_view kNewPlayer = R"(
tap closeprivacy
pref coins int 12500
)";

constexpr std::string_view kBackUp = R"(
tap openshopmenu
tap opencoinbackup
tap backupcoins
until text:backupstatus == "Backed up: 12 500 coins" 5
)";

constexpr std::string_view kResetAndRestore = R"(
tap opensettings
tap erasecareer
tap resetcareer
tap closeprivacy
expect pref:coins == 0
tap openshopmenu
tap opencoinbackup
tap restorecoins
until pref:coins == 12500 5
until onscreen:restoremenuopen == 0 1
expect text:coins == "12 500"
)";

/// The repair needs no server, but it plays on all the same.
constexpr std::string_view kRepair = R"(
tap getbike
wait 0.5
tap buybike
pref partcondition2 int 0
wait 0.1
tap repairbike
wait 1
tap skipvideo
expect pref:partcondition2 == 0
tap repairbike
until exists:videoreel(Clone) == 0 9
expect pref:partcondition2 == 100
)";

/// With a server that is not there, hangs or babbles, the backup fails in the window and the game goes on.
constexpr std::string_view kFailAndRideOn = R"(
tap openshopmenu
tap opencoinbackup
tap restorecoins
until text:backupstatus == "Try again later" 15
tap backupcoins
)";

/// Only a hung server leaves the request waiting for certain: a refusal or a babble may be back by the next
/// frame.
constexpr std::string_view kStillWaiting = R"(
expect text:backupstatus == "One moment..."
)";

constexpr std::string_view kRideOn = R"(
until text:backupstatus == "Try again later" 15
expect pref:coins == 12500
tap "restoremenuopen close"
tap "shopmenu close"
tap getbike
wait 0.5
tap buybike
tap gotoplay
tap freeride
until scene == 1 2
wait 1
hold Accel
wait 1
release Accel
expect bike:speed > 5
)";

TEST(ServerJourneys, ABackupThatTheServerAcknowledgedSurvivesItsDeathAndACareerResetAndAVideoRepairs) {
    const TemporaryFolder data, profile;
    {
        ServerProgram server(data.path());
        ASSERT_EQ(drive(server.name, profile.path(), std::string(kNewPlayer) + std::string(kBackUp)), 0);
        server.end(SIGKILL);
    }
    ServerProgram server(data.path());
    ASSERT_EQ(drive(server.name, profile.path(), std::string(kResetAndRestore) + std::string(kRepair)), 0);
    EXPECT_EQ(server.end(SIGTERM), 0);
}

TEST(ServerJourneys, AServerThatIsDownHungOrBabblingCostsNothing) {
    std::atomic<bool> releasing = false;
    httplib::Server hung, babbling;
    hung.Post(".*", [&](const httplib::Request&, httplib::Response&) {
        while (!releasing)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    babbling.Post(".*", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"ok":true,"token":[1,2]})", "application/json");
    });
    const int hungPort = hung.bind_to_any_port("127.0.0.1");
    const int babblingPort = babbling.bind_to_any_port("127.0.0.1");
    const std::jthread serveHung([&] { hung.listen_after_bind(); });
    const std::jthread serveBabbling([&] { babbling.listen_after_bind(); });

    std::string downPort;
    {
        const TemporaryFolder unused;
        ServerProgram gone(unused.path());
        downPort = gone.name;
        gone.end(SIGKILL);
    }
    const std::string hungServer = "127.0.0.1:" + std::to_string(hungPort);
    for (const std::string& server : {downPort, hungServer, "127.0.0.1:" + std::to_string(babblingPort)}) {
        const TemporaryFolder profile;
        const std::string script = std::string(kNewPlayer) + std::string(kFailAndRideOn) +
                                   (server == hungServer ? std::string(kStillWaiting) : "") +
                                   std::string(kRideOn);
        EXPECT_EQ(drive(server, profile.path(), script), 0) << server;
    }
    releasing = true;
    hung.stop();
    babbling.stop();
}

} // namespace
} // namespace kickstand
