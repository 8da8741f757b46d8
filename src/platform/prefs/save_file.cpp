#include "platform/prefs/save_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace kickstand {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPut = "INSERT OR REPLACE INTO prefs VALUES (?, ?)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// An open file. Closing it rolls back a transaction that was left unfinished.
class Database {
public:
    explicit Database(const std::string& path, int extraFlags = 0) {
        sqlite3* opened = nullptr;
        const int result =
            sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | extraFlags, nullptr);
        handle_.reset(opened);
        check(result);
    }

    void execute(const char* sql) { check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True while there is a row to read.
    bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    /// Runs a statement whose parameters are a key and, if one is given, its value.
    void run(const Statement& statement, const std::string& key, const PrefValue* value = nullptr) {
        sqlite3_reset(statement.get());
        bind(statement, 1, key);
        if (value)
            std::visit([&](const auto& held) { bind(statement, 2, held); }, *value);
        step(statement);
    }

private:
    void bind(const Statement& to, int place, int value) { check(sqlite3_bind_int(to.get(), place, value)); }
    void bind(const Statement& to, int place, float value) {
        check(sqlite3_bind_double(to.get(), place, value));
    }
    void bind(const Statement& to, int place, const std::string& value) {
        check(sqlite3_bind_text(to.get(), place, value.data(), int(value.size()), SQLITE_STATIC));
    }

    int check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(handle_.get()));
        return result;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

std::string textAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

PrefValue valueAt(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
    case SQLITE_FLOAT: return float(sqlite3_column_double(row.get(), column));
    case SQLITE_NULL: // how SQLite stores a NaN
        return NAN;
    default: return textAt(row, column);
    }
}

void checkIntact(Database& database, const std::string& path) {
    const Statement verdict = database.prepare("PRAGMA quick_check(1)");
    if (!database.step(verdict) || textAt(verdict, 0) != "ok")
        throw std::runtime_error("its pages are damaged");

    // SQLite reads the missing end of a last page as zeros, which can pass for data.
    const Statement size =
        database.prepare("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
    if (!database.step(size) || std::int64_t(fs::file_size(path)) < sqlite3_column_int64(size.get(), 0))
        throw std::runtime_error("it is cut short");
}

/// Where SQLite keeps what it needs to undo a write that was interrupted. It belongs to that very file.
std::string journalOf(const std::string& path) {
    return path + "-journal";
}

} // namespace

PrefValues readSaveFile(const std::string& path) {
    Database database(path);
    checkIntact(database, path);
    PrefValues values;
    for (const Statement rows = database.prepare("SELECT key, value FROM prefs"); database.step(rows);)
        values.emplace(textAt(rows, 0), valueAt(rows, 1));
    return values;
}

void updateSaveFile(const std::string& path, const PrefValues& values, const PrefKeys& changed) {
    Database database(path);
    database.execute("BEGIN");
    const Statement put = database.prepare(kPut);
    const Statement erase = database.prepare("DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : changed) {
        if (const auto entry = values.find(key); entry != values.end())
            database.run(put, key, &entry->second);
        else
            database.run(erase, key);
    }
    database.execute("COMMIT");
}

void replaceSaveFile(const std::string& path, const PrefValues& values) {
    const std::string draft = path + ".new";
    fs::remove(draft);
    {
        Database database(draft, SQLITE_OPEN_CREATE);
        database.execute("PRAGMA journal_mode = MEMORY; BEGIN;"
                         "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        const Statement put = database.prepare(kPut);
        for (const auto& [key, value] : values)
            database.run(put, key, &value);
        database.execute("COMMIT");
    }
    fs::remove(journalOf(path));
    fs::rename(draft, path);
}

std::string setSaveFileAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path, number);
    fs::rename(path, aside);
    if (fs::exists(journalOf(path)))
        fs::rename(journalOf(path), journalOf(aside));
    return aside;
}

} // namespace kickstand
