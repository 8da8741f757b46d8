/*
 * Runs the ranking lists end to end: two riders play the same script on phones of their own
 * against a separate server program, and then read what the server gives back. The script sets the
 * records, and opening the lists with readLists sends them. Aino rides first, Bea second, and
 * Aino's phone is then launched again, so that both riders read the lists when both have entries.
 */
#include "content/game_content.h"
#include "drive/driver.h"
#include "online/cloud/ranking_view.h"
#include "platform/system/temporary_folder.h"
#include "server/server.h"
#include "support/programs.h"
#include "support/test_world.h"

#include <fmt/core.h>

#include <algorithm>

namespace kickstand {
namespace {

/// A new rider's wheelie and endo in the town, a drift score, and an endless run that ends in the fence.
constexpr std::string_view kSetRecords = R"(
    tap closeprivacy
    pref myname text {name}
    pref mopo int 14
    pref arvospeed int 150
    pref arvoacc int 52
    pref arvowheelie int 34
    pref arvogrip int 82
    pref trafficoff int 1
    pref maa int 0
    scene town
    move mopo -452 0.1 0 90
    wait 3
    hold Accel
    until bike:speed > 50 6
    hold Leanback
    until bike:wheelie > 50 4
    release Leanback
    until pref:myrecord > 5 3
    until bike:wheelie == 0 1
    release Accel
    hold Leanforward
    hold Brake
    until bike:endo > 20 3
    release Leanforward
    release Brake
    until pref:myrecord2 > 1 3
    pref driftrecord float {drift}

    pref maa int 7
    scene 7
    wait 1.5
    autopilot {endless}
    hold Accel
    tilt 0.5
    until bike:crashed == 1 10
    release Accel
    tilt 0
    wait 0.5
    expect text:rankingtext has {name}
    tap garage
    until scene == 0 1
)";

struct Lists {
    std::vector<std::string> wheelie, endo, drift, endless;
};

/// Each list, as the rankings window shows it.
Lists readLists(World& world, drive::Driver& driver) {
    // Opening the window already shows the wheelie list, so the first read needs no tab of its
    // own. Each wait gives the list time to fill before its entries are copied.
    Lists lists;
    driver.run("tap openrankings\n wait 2.1");
    lists.wheelie = shownEntries(world.scene());
    driver.run("tap endoranking\n wait 2.1");
    lists.endo = shownEntries(world.scene());
    driver.run("tap driftranking\n wait 2.1");
    lists.drift = shownEntries(world.scene());
    driver.run("tap endlessranking\n wait 2.1");
    lists.endless = shownEntries(world.scene());
    driver.run("tap \"dailyrankingmenu close\"");
    return lists;
}

// Matches a part of an entry, so a name is found between the rank in front and the score behind
// it.
bool hasEntry(const std::vector<std::string>& list, std::string_view text) {
    return std::ranges::any_of(list,
                               [&](const std::string& entry) { return entry.find(text) != entry.npos; });
}

/// A rider's phone, which lasts for one launch of the game.
struct Phone {
    TestWorld world;
    // Declared after the world because it is built from it, and members are initialised in order
    // of declaration.
    drive::Driver driver{world};

    // The profile folder carries a rider's data from one launch to the next, and the fixed date
    // puts every launch on the same day.
    Phone(const ServerProgram& server, const std::string& profile)
        : world(gameContent(), {.profile = profile, .date = Date{2026, 6, 20}, .server = linkFor(server)}) {}

    static ServerLink linkFor(const ServerProgram& server) {
        ServerLink link = linkToServer(server.name, "");
        link.waitsForAnswers = true;
        return link;
    }
};

TEST(Rankings, TwoRidersOnASeparateServerSetRecordsAndSeeEachOtherInEachList) {
    // Declared before the server and the phones, so the folders are destroyed after everything
    // that uses them.
    const TemporaryFolder data, ainosPhone, beasPhone;
    ServerProgram server(data.path());

    // A record reaches the server when its list is opened.
    Lists seenByBea;
    {
        Phone aino(server, ainosPhone.path());
        // The script is a format string with named arguments, so a literal brace added to it would
        // have to be doubled.
        aino.driver.run(fmt::format(kSetRecords, fmt::arg("name", "Aino"), fmt::arg("drift", 4200),
                                    fmt::arg("endless", 12)));
        // The lists themselves are not needed yet. This call is here to open them, which sends
        // Aino's records before Bea looks.
        readLists(aino.world, aino.driver);
    }
    {
        Phone bea(server, beasPhone.path());
        bea.driver.run(fmt::format(kSetRecords, fmt::arg("name", "Bea"), fmt::arg("drift", 3100),
                                   fmt::arg("endless", 20)));
        seenByBea = readLists(bea.world, bea.driver);
    }
    // The same profile as in the first launch, whose Phone is gone by now. Aino does not ride
    // again, but her lists must now hold Bea's entries too.
    Phone aino(server, ainosPhone.path());
    const Lists seenByAino = readLists(aino.world, aino.driver);

    for (const Lists& seen : {seenByBea, seenByAino}) {
        for (const auto* list : {&seen.wheelie, &seen.endo, &seen.drift, &seen.endless}) {
            EXPECT_EQ(list->size(), 2u) << testing::PrintToString(*list);
            EXPECT_TRUE(hasEntry(*list, "Aino"));
            EXPECT_TRUE(hasEntry(*list, "Bea"));
        }
        // A list shows the name that each rider's latest ranking set, and the drift ranking sets it behind
        // the endo record's bike.
        ASSERT_EQ(seen.drift.size(), 2u);
        // The higher drift score comes first: Aino's 4200 ahead of Bea's 3100. In the endless list
        // the order turns round, as Bea's autopilot was given 20 and Aino's 12.
        EXPECT_TRUE(seen.drift[0].starts_with("1. ") && seen.drift[0].ends_with("Aino 4200"))
            << seen.drift[0];
        EXPECT_TRUE(seen.drift[1].starts_with("2. ") && seen.drift[1].ends_with("Bea 3100")) << seen.drift[1];
        EXPECT_TRUE(seen.endless.front().starts_with("1. Bea ")) << "Bea rode further";
    }
    EXPECT_EQ(server.end(SIGTERM), 0);
}

} // namespace
} // namespace kickstand
