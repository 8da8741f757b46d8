/*
 * Converts between text, the local clock, day counts and calendar dates, leaving the calendar's
 * rules to std::chrono.
 */
#include "platform/system/date.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace kickstand {

namespace {

std::chrono::year_month_day onCalendar(const Date& date) {
    return std::chrono::year(date.year) / date.month / date.day;
}

} // namespace

std::optional<Date> Date::parse(std::string_view text) {
    Date date;
    char extra = 0;
    // The view need not end in a null, hence the copy. A fourth field means trailing text.
    const int fields =
        std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &extra);
    // "2023-02-30" fills three fields but is not on the calendar, so it gives nothing.
    return fields == 3 && onCalendar(date).ok() ? std::optional(date) : std::nullopt;
}

Date Date::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int Date::dayNumber() const {
    return int(std::chrono::sys_days(onCalendar(*this)).time_since_epoch().count());
}

} // namespace kickstand
