/*
 * Hands JSON requests straight to the cloud API, without a network, over a database in memory and
 * a clock that the tests set. A request takes the path of the helpers: signIn obtains a token,
 * post names the account and sends a value with it, and list reads the board back as one line of
 * text. Tests move the clock forward to let a day pass or a token run out. The last test throws
 * damaged requests at the same entry point.
 */
#include "server/cloud/cloud_api.h"

#include "support/fuzz.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kickstand {
namespace {

using nlohmann::json;

struct CloudCalls : testing::Test {
    // In seconds. The API reads it through the lambda below whenever it asks for the time, so
    // adding to it moves the server's clock.
    std::int64_t now = 1'000'000'000;
    CloudApi api{":memory:", [this] { return now; }};

    json call(std::string_view name, const std::string& token, const json& request) {
        const HttpReply reply = api.handle(name, token, request.dump());
        // A refusal is reported with its body but does not stop the test, so the reply is still
        // parsed.
        EXPECT_EQ(reply.status, 200) << reply.body;
        return json::parse(reply.body);
    }

    // The letter repeated 64 times is the secret. The same name with another letter is another
    // account, and the same pair comes back to the same account.
    std::string signIn(const std::string& identifier, char install) {
        return call(
            "sign-in", "",
            {{"title", "t"}, {"identifier", identifier}, {"secret", std::string(64, install)}})["token"];
    }

    void post(const std::string& token, const std::string& shownAs, const std::string& statistic, int value) {
        call("display-name", token, {{"name", shownAs}});
        call("statistic", token, {{"name", statistic}, {"value", value}});
    }

    // Gives "name=value " for each entry in board order. The reader signs in but posts nothing, so
    // it does not show up. A count of 100 is accepted, while 101 is refused further down.
    std::string list(const std::string& statistic) {
        std::string text;
        const json board =
            call("leaderboard", signIn("reader", 'r'), {{"name", statistic}, {"start", 0}, {"count", 100}});
        for (const json& entry : board["entries"])
            text += entry["name"].get<std::string>() + "=" + entry["value"].dump() + " ";
        return text;
    }
};

TEST_F(CloudCalls, TwoInstallsMayShareANameAndEachKeepsItsOwnBestAndData) {
    post(signIn("Aino", 'a'), "first", "wheelierecord", 50);
    post(signIn("Aino", 'b'), "second", "wheelierecord", 70);
    post(signIn("Aino", 'a'), "first", "wheelierecord", 70);
    // Both accounts now have 70. The second one got there earlier and stays ahead, and its 10 does
    // not replace the better value. The new name applies to the record it already had, and its
    // quotes come back as plain text.
    post(signIn("Aino", 'b'), "x'); DROP TABLE accounts;--", "wheelierecord", 10);
    EXPECT_EQ(list("wheelierecord"), "x'); DROP TABLE accounts;--=70 first=70 ");

    call("write-data", signIn("Aino", 'a'), {{"data", {{"coins", "12500"}}}});
    EXPECT_EQ(call("read-data", signIn("Aino", 'a'), json::object())["data"]["coins"], "12500");
    EXPECT_TRUE(call("read-data", signIn("Aino", 'b'), json::object())["data"].empty());
}

TEST_F(CloudCalls, OnlyTheEndlessListStartsAfreshEachDay) {
    for (const char* statistic : {"endlessrecord2a", "driftscore"})
        post(signIn("Aino", 'a'), "Aino", statistic, 900);
    // A day also outlasts the tokens, so list and post sign in again instead of keeping one.
    now += 24 * 60 * 60;
    EXPECT_EQ(list("endlessrecord2a"), "");
    EXPECT_EQ(list("driftscore"), "Aino=900 ");

    // 20 is less than yesterday's 900 and still counts, because the new day starts without a best.
    post(signIn("Aino", 'a'), "Aino", "endlessrecord2a", 20);
    EXPECT_EQ(list("endlessrecord2a"), "Aino=20 ");
}

TEST_F(CloudCalls, BadRequestsAreRefusedWithAReasonAndChangeNothing) {
    const std::string expired = signIn("Aino", 'a');
    // Two hours make the first token too old, and the second is issued after them.
    now += 2 * 60 * 60;
    const std::string token = signIn("Aino", 'a');
    // The scores refused below are 99, so one that slipped through would replace this 5 and show
    // in the list at the end.
    post(token, "Aino", "driftscore", 5);

    struct Case {
        std::string call, token, body;
        int status;
    };
    const std::string score = R"({"name":"driftscore","value":99})";
    // A bad token gives 401, an unknown call or statistic 404, an oversized body 413 and the
    // remaining faults 400. 4294967395 is 2^32 + 99 and would pass for 99 if it were cut to 32
    // bits. The 9000 brackets test deep nesting. The padded score is valid JSON and fails on its
    // length alone. In the write-data row the first pair is good and the second is not, and
    // neither may be stored.
    const Case cases[] = {
        {"statistic", "", score, 401},
        {"statistic", expired, score, 401},
        {"statistic", "2" + token.substr(1), score, 401},
        {"statistic", token.substr(0, token.size() - 1), score, 401},
        {"statistic", token, R"({"name":"driftscore","value":)", 400},
        {"statistic", token, R"({"name":"driftscore","value":"99"})", 400},
        {"statistic", token, R"({"name":"driftscore","value":9.5})", 400},
        {"statistic", token, R"({"name":"driftscore","value":4294967395})", 400},
        {"statistic", token, R"({"name":"driftscore' OR 1=1--","value":99})", 404},
        {"statistic", token, std::string(9000, '['), 400},
        {"statistic", token, score + std::string(kLargestRequest, ' '), 413},
        {"display-name", token, "{\"name\":\"\xff\xfe\"}", 400},
        {"display-name", token, R"({"name":"two\nlines"})", 400},
        {"display-name", token, json{{"name", std::string(500, 'x')}}.dump(), 400},
        {"write-data", token, R"({"data":{"a":"1","coins":7}})", 400},
        {"leaderboard", token, R"({"name":"driftscore","start":-1,"count":100})", 400},
        {"leaderboard", token, R"({"name":"driftscore","start":0,"count":"100"})", 400},
        {"leaderboard", token, R"({"name":"driftscore","start":0,"count":101})", 400},
        {"leaderboard", token, R"({"name":"driftscore","start":10001,"count":1})", 400},
        {"leaderboard", token, R"({"name":"driftscore; DELETE FROM statistics","start":0,"count":9})", 404},
        {"statistic", token, R"({"name":["driftscore"],"value":99})", 400},
        {"display-name", token, R"({"name":7})", 400},
        {"display-name", token, "{\"name\":\"Ai\xc3\"}", 400},
        {"sign-in", "",
         "{\"title\":\"t\",\"identifier\":\"\xe4\",\"secret\":\"" + std::string(64, 'a') + "\"}", 400},
        {"sign-in", "", R"({"title":"t","identifier":"Aino","secret":""})", 400},
        {"erase-all", token, "{}", 404},
    };
    for (const Case& bad : cases) {
        const HttpReply reply = api.handle(bad.call, bad.token, bad.body);
        EXPECT_EQ(reply.status, bad.status) << bad.body.substr(0, 80);
        // A refusal without a reason counts as a failure here: the default turns a missing "error"
        // into an empty string.
        EXPECT_FALSE(json::parse(reply.body).value("error", "").empty());
    }
    EXPECT_EQ(list("driftscore"), "Aino=5 ");
    EXPECT_TRUE(call("read-data", token, json::object())["data"].empty());
}

TEST_F(CloudCalls, TheParserSurvivesAFuzzer) {
    const std::string calls[] = {"sign-in",    "display-name", "statistic", "leaderboard",
                                 "write-data", "read-data",    "event"};
    const std::string tokens[] = {signIn("Aino", 'a')};
    const std::string bodies[] = {
        R"({"title":"t","identifier":"A\u00e4","secret":"0123456789abcdef0123456789abcdef"})",
        R"({"name":"driftscore","value":-12,"start":0,"count":100})",
        R"({"data":{"coins":"12"},"name":"tracks","parameters":{"track":7,"a":""},"x":[1e9,null,true]})",
    };
    // The fixed seed gives the same random numbers on each run, so a failure can be repeated.
    Random random(1);
    int accepted = 0;
    for (int run = fuzzRuns(20'000); run > 0; --run) {
        // About one run in ten damages the token. The others keep a good one, or hardly any body
        // would get past the sign-in check.
        const std::string token = random.chance(0.1f) ? mutated(tokens, random) : tokens[0];
        const HttpReply reply = api.handle(random.pick(calls), token, mutated(bodies, random));
        // Integer division lets through 400 to 499, so a 500 fails. The body must be valid JSON
        // too, whatever was sent.
        ASSERT_TRUE(reply.status == 200 || reply.status / 100 == 4);
        ASSERT_TRUE(json::accept(reply.body));
        accepted += reply.status == 200;
    }
    EXPECT_GT(accepted, 100) << "the inputs no longer get past the first checks";
}

} // namespace
} // namespace kickstand
