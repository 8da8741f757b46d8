/*
 * Wraps SQLite and turns failed opens, binds and steps into exceptions. A statement is prepared on
 * first use, kept by the address of its text, and lent to a Rows that resets it when destroyed. A
 * Rows must therefore be gone before the same literal is queried again, and must not outlive its
 * Database.
 */
#include "platform/prefs/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace kickstand {

namespace {

// Stepping reports a row or the end of the rows with codes of their own, which are no failures.
int check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(database));
    return result;
}

int bindValue(sqlite3_stmt* statement, int place, const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, place, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, place, *real);
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of an empty
    // text. SQLITE_TRANSIENT makes it copy the text, as the view may end before the step.
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text(statement, place, text->empty() ? "" : text->data(), int(text->size()),
                                 SQLITE_TRANSIENT);
    return sqlite3_bind_null(statement, place);
}

} // namespace

// The deleter resets and does not finalize, because the statement still belongs to the Database.
Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

bool Rows::next() {
    return check(sqlite3_db_handle(statement_.get()), sqlite3_step(statement_.get())) == SQLITE_ROW;
}

SqlValue Rows::value(int column) const {
    switch (sqlite3_column_type(statement_.get(), column)) {
    case SQLITE_INTEGER: return integer(column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement_.get(), column);
    case SQLITE_NULL: return {};
    default: return text(column);
    }
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string_view Rows::text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    // The length is asked for after the text, since fetching the text may convert the value and
    // change its size.
    return text ? std::string_view(text, sqlite3_column_bytes(statement_.get(), column)) : "";
}

Database::Database(const std::string& path, IfMissing ifMissing) : handle_(nullptr, sqlite3_close) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                      (ifMissing == IfMissing::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // SQLite can return a handle even when opening fails. Owning it before the check gets it
    // closed if that throws.
    handle_.reset(opened);
    check(opened, result);
}

void Database::execute(const char* sql) {
    check(handle_.get(), sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

Rows Database::bind(const char* sql, std::initializer_list<SqlValue> values) {
    auto kept = prepared_.find(sql);
    if (kept == prepared_.end()) {
        sqlite3_stmt* statement = nullptr;
        check(handle_.get(), sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        kept = prepared_.emplace(sql, Statement(statement, sqlite3_finalize)).first;
    }
    // SQLite counts parameters from 1, hence the increment before use.
    int place = 0;
    for (const SqlValue& value : values)
        check(handle_.get(), bindValue(kept->second.get(), ++place, value));
    return Rows(kept->second.get());
}

} // namespace kickstand
