/*
 * Plays the garage's ranking window against real, absent and misbehaving servers. Other riders'
 * scores arrive through post, which acts as a second install, while the player's own record is set
 * in the preferences and sent by opening a list. The tests then compare the entries on screen,
 * whatever kind of row holds them. Lists that post a record first are read two seconds later,
 * which is why many scripts wait 2.1 s.
 */
#include "content/game_content.h"
#include "drive/driver.h"
#include "online/cloud/cloud_account.h"
#include "online/cloud/ranking_view.h"
#include "platform/ui/text.h"
#include "server/server.h"
#include "shared/keys.h"
#include "shared/scenes.h"
#include "support/test_world.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace kickstand {
namespace {

ServerLink linkTo(const Server& server) {
    // The link refers to the server rather than copying it, so the server must be declared before
    // whatever uses the link and outlive it.
    return {.locate = [&server] { return server.address(); }, .waitsForAnswers = true};
}

/// Another install, which posts as the ranking chains do.
void post(const ServerLink& link, const std::string& shownAs, std::string_view statistic, int value) {
    TestWorld phone({}, {.server = link});
    Behaviour& listener = phone.create("listener").add<Behaviour>();
    CloudSession session;
    // The session is filled in by the callback, which the frame below delivers. The two calls
    // after it need that session, so the frame cannot be moved or dropped.
    phone.cloud().signIn(shownAs, {listener, [&](const CloudSession& given) { session = given; }}, {});
    phone.frame();
    phone.cloud().setDisplayName(session, shownAs, {}, {});
    phone.cloud().updateStatistic(session, std::string(statistic), value, {}, {});
    phone.frame();
}

/// The real garage with its rankings, played through its controls, with every ride scene left empty.
class RankedGarage : public TestWorld {
public:
    explicit RankedGarage(const ServerLink& link) : TestWorld(gameWithEmptyRides(), {.server = link}) {
        // Set before the garage loads, so that it opens for a returning player who already has a
        // name.
        prefs().setInt("newplayergarages", 1);
        prefs().setInt("firstmoped", 1);
        prefs().setText(keys::playerName, "Aino");
        loadScene(SceneIndex::Garage);
        runFrames(2);
    }

    void play(std::string_view script) { driver_.run(script); }
    std::string text(std::string_view name) { return driver_.value(joined("text:", name)); }
    CloudAccount& cloud() { return find("cloud").get<CloudAccount>(); }

    std::vector<std::string> shown() { return shownEntries(scene()); }

    // Waiting is read from the scene: an object with the waiting tag exists as long as an answer
    // is due.
    bool isWaiting() { return !scene().findTagged(CloudAccount::kWaitingTag).empty(); }

private:
    drive::Driver driver_{*this};
};

TEST(Rankings, EachShowingShowsItsOwnEntriesOnceWhateverWasShownBefore) {
    const Server server;
    const ServerLink link = linkTo(server);
    // More drift scores than the window has prepared rows.
    for (int rider = 1; rider <= 12; ++rider)
        post(link, joined("Rider", rider), "driftscore", 1000 - rider);
    post(link, "107Eero", "wheelierecord", 300); // a coded name, of model 7
    post(link, "07Bob", "wheelierecord", 200);   // a drift name, which does not decode
    post(link, "Pia", "endlessrecord2a", 4000);

    RankedGarage garage(link);
    garage.prefs().setFloat(keys::wheelieRecord, 250.4f);
    garage.prefs().setText(keys::wheelieRecordBike, "03");
    garage.prefs().setFloat(keys::endlessRecord, 5000);
    garage.play("tap openrankings\n wait 2.1");
    // Aino's 250.4 is posted as 250 and lands between the other two. Bob's digits stay visible
    // because his name is not in the coded form.
    const std::vector<std::string> wheelies = {"1 Eero    300 M.", "2 Aino    250 M.", "3 07Bob    200 M."};
    EXPECT_EQ(garage.shown(), wheelies);
    EXPECT_EQ(garage.text("mydailyscore"), "My record: 250m");
    const auto& pictures = garage.cloud().mopokuvat;
    const Object firstRow = garage.find("rankprefab(Clone)");
    // Eero leads the list and his coded name carries model 7, so his row shows picture 7.
    EXPECT_EQ(firstRow.child(0).get<Image>().sprite.texture, pictures[7].texture);

    const std::vector<std::string> endless = {"1. Aino 5000", "2. Pia 4000"};
    // Shown twice in a row, since rows left over from the first showing would double the entries.
    for (int showing = 0; showing < 2; ++showing) {
        garage.play("tap endlessranking\n wait 0.1");
        EXPECT_EQ(garage.shown(), endless) << "showing " << showing;
    }

    garage.play("tap driftranking\n wait 0.1");
    std::vector<std::string> drifts = garage.shown();
    // Stops the test here on a wrong count, because front and back may not be called on an empty
    // list.
    ASSERT_EQ(drifts.size(), 12u) << testing::PrintToString(drifts);
    EXPECT_EQ(drifts.front(), "1. Rider1 999");
    EXPECT_EQ(drifts.back(), "12. Rider12 988");

    garage.play("tap wheelieranking\n wait 2.1");
    EXPECT_EQ(garage.shown(), wheelies);
    garage.play("tap driftranking\n wait 0.1");
    EXPECT_EQ(garage.shown(), drifts);
    EXPECT_EQ(garage.text("mydailyscore"), "");
    EXPECT_FALSE(garage.isWaiting());
}

TEST(Rankings, ARecordIsPostedRoundedOnlyWhenItIsAboveOne) {
    struct Case {
        float record;
        std::vector<std::string> endos;
    };
    const Case cases[] = {
        {1.0f, {}},
        {2.5f, {"1 Aino    2 M."}},
        {3.5f, {"1 Aino    4 M."}},
    };
    for (const Case& endo : cases) {
        SCOPED_TRACE(endo.record);
        // Each case gets an empty server, so a record posted by one cannot appear in the next.
        const Server server;
        RankedGarage garage(linkTo(server));
        garage.prefs().setFloat(keys::endoRecord, endo.record);
        garage.prefs().setText(keys::endoRecordBike, "12");
        garage.play("tap openrankings\n tap endoranking\n wait 1.9");
        EXPECT_TRUE(garage.isWaiting()) << "the list is read two seconds after the post";
        garage.play("wait 0.2");
        EXPECT_EQ(garage.shown(), endo.endos);
        EXPECT_EQ(garage.text("rankingstatus"), endo.endos.empty() ? "No records here yet" : "");
    }
}

TEST(Rankings, WithoutANameTheWindowAsksForOneAndGoesOnWithTheWheelieList) {
    const Server server;
    RankedGarage garage(linkTo(server));
    garage.prefs().erase(keys::playerName);
    garage.prefs().setFloat(keys::wheelieRecord, 40);
    // The drift list is tapped while no name is set, yet saving the name further down leads to the
    // wheelie list.
    garage.play("tap openrankings\n tap \"namemenu close\"\n tap driftranking\n wait 1");
    EXPECT_FALSE(garage.isWaiting()) << "nothing may be sent without a name";
    EXPECT_TRUE(garage.text("InputFieldname").starts_with("Rider"));

    garage.play("tap savename\n wait 2.1");
    const std::string name = garage.prefs().getText(keys::playerName);
    EXPECT_TRUE(name.starts_with("Rider"));
    EXPECT_EQ(garage.text("nametext"), name);
    // The first 1 is the place. The second is the start of the coded name, which stays visible
    // because no bike was stored with the record and the name does not decode.
    EXPECT_EQ(garage.shown(), std::vector<std::string>{"1 1" + name + "    40 M."});
}

TEST(Rankings, TheLapTimeListRanksTheShortestFirst) {
    const Server server;
    const ServerLink link = linkTo(server);
    // Times are posted as negative milliseconds, so that highest first means shortest first: -9250
    // ranks above -12500.
    post(link, "Pia", "time8", -9250);
    RankedGarage garage(link);
    garage.prefs().setFloat("besttime8", 12.5f);
    garage.play("tap openrankings\n wait 2.1");
    // Called directly on the component, after opening the rankings.
    garage.cloud().savetaleaderboard2b();
    garage.runFrames(3);
    EXPECT_EQ(garage.shown(), (std::vector<std::string>{"1. Pia 9,250 S.", "2. Aino 12,500 S."}));
    EXPECT_EQ(garage.text("mydailyscore"), "My time: 12.5 S.");
}

/// Runs frames until the ranking has given up, as a player's phone would: none of them waits for the server.
int framesUntilGivenUp(RankedGarage& garage) {
    // The limit is real time, as the server's timeout is. If it runs out, the caller's check of
    // the status text fails instead of the test hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int frames = 0;
    while (garage.text("rankingstatus").empty() && std::chrono::steady_clock::now() < deadline) {
        garage.frame();
        ++frames;
    }
    return frames;
}

TEST(Rankings, ADownHungOrBabblingServerLeavesTheGarageAsItWasAndSaysTryAgainLater) {
    // Atomic because the handler reads them on the server's threads while the test changes them.
    std::atomic<bool> hangs = false, released = false;
    httplib::Server fake;
    fake.Post(".*", [&](const httplib::Request&, httplib::Response& response) {
        while (hangs && !released)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Valid JSON that claims success but gives a number as its token.
        response.set_content(R"({"ok":true,"token":7})", "application/json");
    });
    const int port = fake.bind_to_any_port("127.0.0.1");
    // The thread joins when it goes out of scope, which happens before the fake server and the
    // flags are destroyed.
    const std::jthread serving([&] { fake.listen_after_bind(); });

    // Neither link waits for answers, so frames keep running during a request, and half a second
    // is the longest wait for a reply.
    const ServerLink down{.locate = [] { return ServerAddress{.port = 1}; }, .timeout = 0.5f};
    const ServerLink fakeLink{.locate = [port] { return ServerAddress{.port = port}; }, .timeout = 0.5f};
    struct Case {
        const char* server;
        const ServerLink& link;
        bool hangs;
    };
    const Case cases[] = {{"down", down, false}, {"babbling", fakeLink, false}, {"hung", fakeLink, true}};
    for (const Case& server : cases) {
        SCOPED_TRACE(server.server);
        // Set before the garage exists, so that its first request already meets the right
        // behaviour.
        hangs = server.hangs;
        RankedGarage garage(server.link);
        garage.prefs().setFloat(keys::wheelieRecord, 80);
        garage.prefs().setInt(keys::coins, 1234);
        garage.play("tap openrankings");
        // A server that is down may be given up on within the tap's own frame; a silent one takes frames.
        EXPECT_GE(framesUntilGivenUp(garage), server.hangs ? 10 : 0)
            << "the frames go on while the server is silent";
        EXPECT_EQ(garage.text("rankingstatus"), CloudAccount::kTryAgain);
        EXPECT_FALSE(garage.isWaiting());
        EXPECT_TRUE(garage.shown().empty());
        garage.play("tap \"dailyrankingmenu close\"\n tap openstats");
        EXPECT_EQ(garage.text("wheelie record"), "Wheelie record: 80 M.");
        EXPECT_EQ(garage.prefs().getInt(keys::coins), 1234);
    }
    // Handlers that still hang must be let go before the stop. Without both steps, the serving
    // thread could not finish and its join would block.
    released = true;
    fake.stop();
}

} // namespace
} // namespace kickstand
