#pragma once

#include <optional>
#include <string_view>

namespace kickstand {

struct Date {
    int year = 1970;
    int month = 1; ///< 1..12.
    int day = 1;   ///< 1..31.

    /// From "YYYY-MM-DD"; empty if that is no date.
    static std::optional<Date> parse(std::string_view text);

    /// In the local time zone.
    static Date today();

    /// Days since the first of January 1970.
    int dayNumber() const;

    bool operator==(const Date&) const = default;
};

} // namespace kickstand
