/*
 * Splits a script into lines and words, and compares values for the commands that check them.
 * forEachLine cuts the text, and a Line takes one piece apart and hands out its arguments by
 * index. Trouble in either is thrown as a Failure, to which forEachLine adds the line's number and
 * text.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <charconv>
#include <compare>
#include <optional>
#include <utility>

namespace kickstand::drive {

namespace {

// The whole text must be a number: "12px" yields 12 but stops short of the end, and so gives
// nothing.
std::optional<double> asNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // The search resumes after the inserted text, so a replacement is not itself searched. `from`
    // must not be empty, as an empty text is found at every position.
    for (std::size_t at = 0; (at = result.find(from, at)) != result.npos; at += to.size())
        result.replace(at, from.size(), to);
    return result;
}

} // namespace

Line::Line(std::string_view text) {
    bool quoted = false, inWord = false;
    for (const char letter : text) {
        if (letter == '#' && !quoted)
            break;
        if (std::isspace(static_cast<unsigned char>(letter)) && !quoted) {
            inWord = false;
            continue;
        }
        // A word starts at the first character after a gap, and a quotation mark counts as one. So
        // "" gives an empty word, and a"b c"d gives the single word ab cd.
        if (!std::exchange(inWord, true))
            words_.emplace_back();
        if (letter == '"')
            quoted = !quoted;
        else
            words_.back() += letter;
    }
    if (quoted)
        throw Failure("a quotation mark is not closed");
    // Done after the split, so a line break made here cannot part a word. Unquoted words are
    // treated alike.
    for (std::string& word : words_)
        word = replaced(word, "\\n", "\n");
}

const std::string& Line::word(std::size_t index) const {
    if (index >= count())
        throw Failure(fmt::format("{} needs at least {} argument(s)", command(), index + 1));
    return words_[index + 1];
}

double Line::number(std::size_t index) const {
    if (const auto value = asNumber(word(index)))
        return *value;
    throw Failure(fmt::format("\"{}\" is not a number", word(index)));
}

void forEachLine(std::string_view script, const std::function<void(const Line&)>& visit) {
    // Blank lines and comments advance the number too, so it matches the line in the script.
    for (std::size_t start = 0, end = 0, number = 1; start < script.size(); start = end + 1, ++number) {
        end = std::min(script.find('\n', start), script.size());
        const std::string_view text = script.substr(start, end - start);
        try {
            if (const Line line(text); !line.empty())
                visit(line);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {}: {}: {}", number, text, error.what()));
        }
    }
}

bool compare(const std::string& left, std::string_view op, const std::string& right) {
    if (op == "has")
        return left.find(right) != left.npos;

    const auto a = asNumber(left), b = asNumber(right);
    // Texts that differ are unordered: != holds, while <, <=, > and >= are all false. Two numbers
    // go by value, so 10 equals 10.0.
    const std::partial_ordering unlike =
        left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    const std::partial_ordering order = a && b ? *a <=> *b : unlike;
    const std::pair<std::string_view, bool> verdicts[] = {
        {"==", std::is_eq(order)},   {"!=", std::is_neq(order)}, {"<", std::is_lt(order)},
        {"<=", std::is_lteq(order)}, {">", std::is_gt(order)},   {">=", std::is_gteq(order)}};
    for (const auto& [name, holds] : verdicts)
        if (name == op)
            return holds;
    throw Failure(fmt::format("\"{}\" is not one of == != < <= > >= has", op));
}

std::string onOneLine(std::string_view text) {
    return replaced(text, "\n", "\\n");
}

} // namespace kickstand::drive
