#pragma once

#include "platform/core/math.h"

#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace kickstand {

/// A program's options. Each is read into a variable that keeps its value when the option is not given.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    /// A name without dashes is an argument by position.
    void option(const std::string& name, std::string& value, const std::string& help);
    void option(const std::string& name, int& value, const std::string& help);

    /// Given as "1280x720".
    void option(const std::string& name, Vec2& size, const std::string& help);

    void flag(const std::string& name, bool& value, const std::string& help);

    /// The exit code if the program should end here, having printed its help or an error.
    std::optional<int> parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> app_;
};

} // namespace kickstand
