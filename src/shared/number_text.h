#pragma once

#include <string>

namespace kickstand {

/// The format "#": rounded to a whole number, and nothing at all when that is 0.
std::string wholeText(double value);

/// The format "#.#": at most one decimal and no leading zero, so 0.5 is ".5", 1.0 is "1" and 0 is nothing.
std::string tenthsText(double value);

/// The shortest text that names the value: "100", "2.5".
std::string plainText(float value);

inline constexpr int kLargestGroupedCoins = 99'999'999;

/// Coins with a space between thousands, as in "12 345". Negative amounts and those above `groupedUpTo` are
/// plain digits.
std::string coinText(int amount, int groupedUpTo = kLargestGroupedCoins);

/// As `coinText`, but 0 is nothing at all: the form that the shops write.
std::string coinTextOrBlank(int amount);

} // namespace kickstand
