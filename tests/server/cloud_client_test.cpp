/*
 * Lets the game's cloud client talk to real server programs, to an in-process server and to fake
 * ones that babble or hang. The Phone helper turns the client's callbacks into plain return
 * values: it sends a request, runs one frame and looks whether a failure arrived. That works
 * because its link waits for answers within the frame. The tests cover what survives a killed
 * server, how long a silent one can hold the game up, and which certificates and requests are
 * turned away.
 */
#include "platform/cloud/cloud.h"

#include "platform/system/temporary_folder.h"
#include "server/server.h"
#include "support/programs.h"
#include "support/test_world.h"

#include <httplib.h>

#include <filesystem>
#include <future>

namespace kickstand {
namespace {

namespace fs = std::filesystem;

/// A game that does nothing but talk to its server.
struct Phone {
    TestWorld world;
    // Callbacks are tied to this behaviour, so it is created in the world before the failure
    // callback below refers to it.
    Behaviour& listener = world.create("listener").add<Behaviour>();
    CloudSession session;
    std::string failure;
    CloudFailure failed{listener, [this](const std::string& why) { failure = why; }};

    // The link is taken by value and switched to waiting before the world gets it, so the caller's
    // own link stays unchanged.
    explicit Phone(ServerLink server, const std::string& profile = "")
        : world({}, {.profile = profile, .server = (server.waitsForAnswers = true, server)}) {}

    bool signIn() {
        world.cloud().signIn("Aino", {listener, [this](const CloudSession& given) { session = given; }},
                             failed);
        return answered();
    }

    bool store(const std::string& coins) {
        world.cloud().updateUserData(session, {{"coins", coins}}, {}, failed);
        return answered();
    }

    // On failure it gives the reason instead of the coins, so that a failed comparison prints it.
    // An account without data gives an empty string.
    std::string stored() {
        UserData data;
        world.cloud().readUserData(session, {listener, [&](const UserData& read) { data = read; }}, failed);
        return answered() ? data["coins"] : failure;
    }

    bool answered() {
        // An old failure must not count against the new request. The callbacks run during the
        // frame that follows.
        failure.clear();
        world.frame();
        return failure.empty();
    }
};

TEST(CloudClient, WhatTheServerAcknowledgedSurvivesItsDeathAndFollowsACopiedIdentity) {
    const TemporaryFolder data, profile, secondProfile;
    // Each round starts a new server on the same data and a new phone on the same profile. Round 0
    // finds nothing, round 1 finds "0", and after round 4 the stored value is "4".
    for (int round = 0; round < 5; ++round) {
        ServerProgram server(data.path());
        Phone phone(linkToServer(server.name, ""), profile.path());
        ASSERT_TRUE(phone.signIn()) << phone.failure;
        EXPECT_EQ(phone.stored(), round == 0 ? "" : std::to_string(round - 1));
        ASSERT_TRUE(phone.store(std::to_string(round)));
        // SIGKILL leaves the server no time to write anything more, so an acknowledged value must
        // already be stored. The "lost" sent afterwards must fail and not turn up in the next
        // round.
        server.end(SIGKILL);
        EXPECT_FALSE(phone.store("lost"));
    }

    const fs::path identity = fs::path(profile.path()) / "identity";
    EXPECT_EQ(fs::status(identity).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The identity file alone makes the second profile the same account, which is why only its
    // owner may read it.
    fs::copy(identity, secondProfile.path());
    ServerProgram server(data.path());
    Phone moved(linkToServer(server.name, ""), secondProfile.path());
    ASSERT_TRUE(moved.signIn());
    EXPECT_EQ(moved.stored(), "4");
    EXPECT_EQ(server.end(SIGTERM), 0);

    std::ifstream file(fs::path(data.path()) / "cloud.db");
    const std::string records(std::istreambuf_iterator<char>(file), {});
    // Finding "coins" shows that these are the right records in readable form. Without it, the
    // missing secret would prove nothing.
    EXPECT_NE(records.find("coins"), records.npos);
    EXPECT_EQ(records.find(moved.world.cloud().authenticate()->secret), records.npos);
}

TEST(CloudClient, AHungOrBabblingServerIsAFailureAndNoFrameWaitsForIt) {
    const std::string answers[] = {"<html>", "[]", R"({"ok":true})", R"({"ok":true,"token":7})",
                                   std::string(3 << 20, ' ')};
    std::atomic<std::size_t> asked = 0;
    std::promise<void> released;
    httplib::Server fake;
    // Requests 0 to 4 get the prepared answers and later ones hang until the promise is kept. The
    // future is shared because more than one handler waits on it.
    fake.Post(".*", [&, hang = released.get_future().share()](const httplib::Request&,
                                                              httplib::Response& response) {
        if (const std::size_t turn = asked++; turn < std::size(answers))
            response.set_content(answers[turn], "application/json");
        else
            hang.wait();
    });
    ServerLink link = linkToServer("127.0.0.1:" + std::to_string(fake.bind_to_any_port("127.0.0.1")), "");
    // Joined at the end of the test, before the server it uses is destroyed, so stop must have
    // been called by then.
    const std::jthread serving([&] { fake.listen_after_bind(); });

    Phone patient(link);
    for (const std::string& answer : answers)
        EXPECT_FALSE(patient.signIn()) << answer.substr(0, 40);

    link.timeout = 0.2f;
    EXPECT_FALSE(Phone(link).signIn());

    link.timeout = 1000; // neither the frames nor the end of this world may wait for that
    {
        TestWorld world({}, {.server = link});
        world.cloud().signIn("Aino", {}, {});
        // Five answers, the short time-out above and this request make seven. Only when the count
        // reaches that is the request known to hang in the server, and the frames and the end of
        // the world are then tested against it.
        while (asked < std::size(answers) + 2)
            world.frame();
        world.runFrames(10);
    }
    // The handlers have to be let go before the server stops, or its threads would go on waiting.
    released.set_value();
    fake.stop();
}

TEST(CloudClient, ARequestQueuedBehindAHungOneIsGivenUpATimeOutAfterItWasAsked) {
    std::promise<void> released;
    httplib::Server hung;
    hung.Post(".*", [hang = released.get_future().share()](const httplib::Request&, httplib::Response&) {
        hang.wait();
    });
    ServerLink link = linkToServer("127.0.0.1:" + std::to_string(hung.bind_to_any_port("127.0.0.1")), "");
    link.timeout = 1;
    const std::jthread serving([&] { hung.listen_after_bind(); });

    // Two at once, as a window that signs in while the garage's own sign-in is under way: waiting for the
    // first must not give the second a whole time-out more.
    Phone phone(link);
    int failures = 0;
    const CloudFailure counted{phone.listener, [&](const std::string&) { ++failures; }};
    const auto asked = std::chrono::steady_clock::now();
    phone.world.cloud().signIn("Aino", {}, counted);
    phone.world.cloud().signIn("Aino", {}, counted);
    phone.world.frame();
    EXPECT_EQ(failures, 2);
    const auto waited = std::chrono::steady_clock::now() - asked;
    // Two time-outs in a row would take 2000 ms and a shared one takes about 1000, so 1800 tells
    // them apart with room for a slow machine.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), 1800);
    released.set_value();
    hung.stop();
}

TEST(CloudClient, HttpsNeedsACertificateThatTheDeviceTrusts) {
    const TemporaryFolder folder;
    const ServerSettings settings{.certificate = folder.path() + "/cert.pem",
                                  .key = folder.path() + "/key.pem"};
    // The certificate signs itself and names the loopback address, since the client connects by
    // address and not by host name.
    const std::string makeCertificate =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
        "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out " +
        settings.certificate + " -keyout " + settings.key + " 2>/dev/null";
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    const Server server(settings);
    const ServerLink link{[&] { return server.address(); }};

    EXPECT_FALSE(Phone(link).signIn());
    // OpenSSL takes its trusted certificates from this file. The variable stays set for the rest
    // of the process, so the refusal has to be tested first.
    setenv("SSL_CERT_FILE", settings.certificate.c_str(), 1);
    Phone trusting(link);
    EXPECT_TRUE(trusting.signIn()) << trusting.failure;
}

TEST(CloudServer, AnswersItsHealthCheckAndRefusesWhatItCannotBound) {
    const Server server;
    httplib::Client client("127.0.0.1", server.address().port);
    EXPECT_EQ(client.Get("/health")->status, 200);
    EXPECT_EQ(client.Get("/etc/passwd")->status, 404);
    EXPECT_EQ(client.Post("/v1/sign-in", std::string(1 << 20, 'x'), "application/json")->status, 413);
    const std::string score = R"({"name":"driftscore","value":99})";
    EXPECT_EQ(client.Post("/v1/statistic", score, "application/json")->status, 401);
    EXPECT_EQ(
        client.Post("/v1/statistic", {{"Authorization", "Basic QWxhZGRpbg=="}}, score, "application/json")
            ->status,
        401);
    EXPECT_EQ(client.Post("/v1/sign-in", "not json", "text/plain")->status, 400);
    // 411 means that a length is required. The compressed request is refused for that even though
    // its body is empty.
    EXPECT_EQ(client.Post("/v1/sign-in", {{"Content-Encoding", "gzip"}}, "", "application/json")->status,
              411);
    // The first server still holds the port, so the second cannot open it.
    EXPECT_THROW(Server({.port = server.address().port}), std::runtime_error);
}

} // namespace
} // namespace kickstand
