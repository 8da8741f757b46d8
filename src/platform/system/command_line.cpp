/*
 * Binds options to the caller's variables, which `parse` then fills in through CLI11. The
 * variables must therefore outlive the call to `parse`.
 */
#include "platform/system/command_line.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace kickstand {

CommandLine::CommandLine(const std::string& description) : app_(std::make_unique<CLI::App>(description)) {}

CommandLine::~CommandLine() = default;

void CommandLine::option(const std::string& name, std::string& value, const std::string& help) {
    app_->add_option(name, value, help);
}

void CommandLine::option(const std::string& name, int& value, const std::string& help) {
    app_->add_option(name, value, help);
}

void CommandLine::option(const std::string& name, Vec2& size, const std::string& help) {
    constexpr int kSmallest = 64, kLargest = 8192;
    // Runs during `parse`, after this method has returned, so it holds its own copy of the name.
    const auto read = [&size, name](const std::string& text) {
        int width = 0, height = 0;
        char extra = 0;
        // The trailing %c must find nothing: "1280x720" fills two fields, but "1280x720p" fills
        // three and is refused. Five digits at most keep the numbers from overflowing.
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 ||
            std::min(width, height) < kSmallest || std::max(width, height) > kLargest)
            throw CLI::ValidationError(name, "give a size in pixels, such as 1280x720");
        size = {width, height};
    };
    app_->add_option_function<std::string>(name, read, help)->type_name("WxH");
}

void CommandLine::flag(const std::string& name, bool& value, const std::string& help) {
    app_->add_flag(name, value, help);
}

std::optional<int> CommandLine::parse(int argc, char** argv) {
    try {
        app_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as an exception too, and gives exit code 0.
        return app_->exit(error);
    }
}

} // namespace kickstand
