#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kickstand::drive {

/// A command that could not be understood or carried out, or an expectation that did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script: a command and its arguments.
class Line {
public:
    /// Words are parted by spaces; double quotes hold spaces, and inside them \n is a line break; # starts a
    /// comment.
    explicit Line(std::string_view text);

    bool empty() const { return words_.empty(); }
    const std::string& command() const { return words_.front(); }

    /// Arguments count from 0. Asking for one that is missing, or is no number, is a Failure.
    std::size_t count() const { return words_.size() - 1; }
    const std::string& word(std::size_t index) const;
    double number(std::size_t index) const;

private:
    std::vector<std::string> words_;
};

/// Visits the lines that hold a command. What a visit throws becomes a Failure that names the line.
void forEachLine(std::string_view script, const std::function<void(const Line&)>& visit);

/// Whether `left OP right` holds: as numbers when both are numbers, and otherwise as texts.
bool compare(const std::string& left, std::string_view op, const std::string& right);

/// A text with its line breaks written as \n.
std::string onOneLine(std::string_view text);

} // namespace kickstand::drive
