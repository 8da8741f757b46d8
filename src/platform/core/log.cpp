/*
 * Sends each line to a coloured logger on standard error, and then to the listener if one is set.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace kickstand {

namespace {

spdlog::level::level_enum severity(LogLevel level) {
    constexpr spdlog::level::level_enum kByLevel[] = {spdlog::level::info, spdlog::level::warn,
                                                      spdlog::level::err};
    // Indexed by the enum's value, so the order must match LogLevel.
    return kByLevel[int(level)];
}

} // namespace

Log::Log(LogLevel shownFrom)
    : output_(std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>())) {
    output_->set_pattern("%^%l%$: %v");
    output_->set_level(severity(shownFrom));
}

void Log::write(LogLevel level, std::string_view line) {
    // Passed as text and not as a format string, so braces print unchanged.
    output_->log(severity(level), spdlog::string_view_t(line.data(), line.size()));
    if (listener)
        listener(level, line);
}

} // namespace kickstand
