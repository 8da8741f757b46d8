/*
 * Checks the texts made from numbers against a table, and a coin wallet kept in a test world's
 * preferences at its limits.
 */
#include "shared/keys.h"
#include "shared/number_text.h"
#include "shared/wallet.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

TEST(NumberText, FormatsAsTheScreensExpect) {
    // Amounts that round to zero are blank, except in coinText. Its second argument is the largest
    // amount written in groups: 12,345,678 exceeds 9,999,999 and so stays in one piece.
    const std::pair<std::string, std::string> cases[] = {
        {wholeText(0.49), ""},
        {wholeText(1234.5), "1235"},
        {wholeText(-7.2), "-7"},
        {tenthsText(0.04), ""},
        {tenthsText(0.5), ".5"},
        {tenthsText(0.98), "1"},
        {tenthsText(62.34), "62.3"},
        {plainText(100), "100"},
        {coinText(0), "0"},
        {coinText(999), "999"},
        {coinText(-12345), "-12345"},
        {coinText(12'345'678), "12 345 678"},
        {coinText(12'345'678, 9'999'999), "12345678"},
        {coinText(100'000'000), "100000000"},
        {coinTextOrBlank(0), ""},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(CoinWallet, SaturatesAndNeverSpendsWhatItLacks) {
    TestWorld world;
    CoinWallet wallet(world.prefs());
    wallet.add(100);
    EXPECT_FALSE(wallet.trySpend(101));
    EXPECT_TRUE(wallet.trySpend(100));
    EXPECT_EQ(wallet.balance(), 0);

    // The balance is 0 here, so adding 10 would pass the maximum by 5.
    wallet.add(INT32_MAX - 5);
    EXPECT_EQ(wallet.add(10), INT32_MAX);
}

} // namespace
} // namespace kickstand
