#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace kickstand {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string_view>;

/// The result of a query, a row at a time. Texts last until the next row.
class Rows {
public:
    /// Steps to the next row; false when there is none.
    bool next();

    SqlValue value(int column) const;
    std::int64_t integer(int column) const;
    std::string_view text(int column) const;

private:
    friend class Database;

    explicit Rows(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// An open SQLite file, for one thread at a time. Whatever fails throws std::runtime_error with the reason.
/// Closing it rolls back a transaction that was left unfinished.
class Database {
public:
    enum class IfMissing { Fail, Create };

    explicit Database(const std::string& path, IfMissing ifMissing = IfMissing::Fail);

    /// Any number of statements without parameters.
    void execute(const char* sql);

    /// `sql` is a literal with a ? for each value. It is prepared once and kept.
    template <class... Values>
    Rows query(const char* sql, const Values&... values) {
        return bind(sql, {SqlValue(values)...});
    }

    template <class... Values>
    void run(const char* sql, const Values&... values) {
        query(sql, values...).next();
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Rows bind(const char* sql, std::initializer_list<SqlValue> values);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    std::unordered_map<const char*, Statement> prepared_;
};

} // namespace kickstand
