#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace spdlog {
class logger;
}

namespace kickstand {

enum class LogLevel { Information, Warning, Error };

/// The debug log, on standard error.
class Log {
public:
    /// Lines below `shownFrom` reach only the listener.
    explicit Log(LogLevel shownFrom = LogLevel::Warning);

    void info(std::string_view line) { write(LogLevel::Information, line); }
    void warning(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }

    /// Hears every line, on the thread that wrote it.
    std::function<void(LogLevel, std::string_view)> listener;

private:
    void write(LogLevel level, std::string_view line);

    std::shared_ptr<spdlog::logger> output_;
};

} // namespace kickstand
