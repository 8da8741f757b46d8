/*
 * Turns numbers into the text shown for them, with an empty string for zero in all but the plain
 * and ordinary coin forms.
 */
#include "shared/number_text.h"

#include <fmt/core.h>

#include <cmath>

namespace kickstand {

std::string wholeText(double value) {
    const double rounded = std::round(value);
    return rounded == 0 ? "" : fmt::format("{:.0f}", rounded);
}

std::string tenthsText(double value) {
    // Rounding comes before the split so that it can carry: 1.96 has 20 tenths, which gives "2".
    const double tenths = std::round(std::abs(value) * 10);
    if (tenths == 0)
        return "";
    const double decimal = std::fmod(tenths, 10);
    return (value < 0 ? "-" : "") + wholeText((tenths - decimal) / 10) +
           (decimal == 0 ? "" : "." + wholeText(decimal));
}

std::string plainText(float value) {
    return fmt::format("{}", value);
}

std::string coinText(int amount, int groupedUpTo) {
    std::string text = std::to_string(amount);
    // Going from the right keeps later places valid: 1234567 takes spaces at 4, then 1.
    if (amount > 0 && amount <= groupedUpTo)
        for (int place = int(text.size()) - 3; place > 0; place -= 3)
            text.insert(place, " ");
    return text;
}

std::string coinTextOrBlank(int amount) {
    return amount == 0 ? "" : coinText(amount);
}

} // namespace kickstand
