/*
 * Reads, updates and replaces the SQLite file that holds the preferences. An update changes the
 * file in place within one transaction, while a replacement is written in full beside it and then
 * renamed over it. Reading checks the file first and throws if it is damaged, and
 * setSaveFileAside() moves a file out of the way.
 */
#include "platform/prefs/save_file.h"

#include "platform/prefs/database.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>

namespace kickstand {

namespace {

namespace fs = std::filesystem;

// The value is bound as the type it holds: an int widens to 64 bits and a float to a double, and
// prefValueOf() narrows them again.
void put(Database& database, const std::string& key, const PrefValue& value) {
    std::visit(
        [&](const auto& held) { database.run("INSERT OR REPLACE INTO prefs VALUES (?, ?)", key, held); },
        value);
}

PrefValue prefValueOf(const SqlValue& stored) {
    if (const auto* integer = std::get_if<std::int64_t>(&stored))
        return int(*integer);
    if (const auto* text = std::get_if<std::string_view>(&stored))
        return std::string(*text);
    const auto* real = std::get_if<double>(&stored);
    return real ? float(*real) : NAN; // SQLite stores a NaN as null
}

void checkIntact(Database& database, const std::string& path) {
    if (Rows verdict = database.query("PRAGMA quick_check(1)"); !verdict.next() || verdict.text(0) != "ok")
        throw std::runtime_error("its pages are damaged");

    // SQLite reads the missing end of a last page as zeros, which can pass for data.
    Rows size = database.query("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
    // Ten pages of 4096 bytes need a file of at least 40960; a longer one passes.
    if (!size.next() || std::int64_t(fs::file_size(path)) < size.integer(0))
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
    for (Rows rows = database.query("SELECT key, value FROM prefs"); rows.next();)
        values.emplace(rows.text(0), prefValueOf(rows.value(1)));
    return values;
}

// `changed` says which keys to touch and `values` what they hold now; a changed key missing from
// `values` is deleted. If a statement throws, closing the database undoes the ones before it.
void updateSaveFile(const std::string& path, const PrefValues& values, const PrefKeys& changed) {
    Database database(path);
    database.execute("BEGIN");
    for (const std::string& key : changed) {
        if (const auto entry = values.find(key); entry != values.end())
            put(database, key, entry->second);
        else
            database.run("DELETE FROM prefs WHERE key = ?", key);
    }
    database.execute("COMMIT");
}

void replaceSaveFile(const std::string& path, const PrefValues& values) {
    const std::string draft = path + ".new";
    // A draft left by an interrupted attempt would make CREATE TABLE fail.
    fs::remove(draft);
    {
        // The block closes the draft before it is renamed.
        Database database(draft, Database::IfMissing::Create);
        database.execute("PRAGMA journal_mode = MEMORY; BEGIN;"
                         "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        for (const auto& [key, value] : values)
            put(database, key, value);
        database.execute("COMMIT");
    }
    // A journal left under this name would be taken for the new file's, and SQLite could roll old
    // pages back into it.
    fs::remove(journalOf(path));
    fs::rename(draft, path);
}

std::string setSaveFileAside(const std::string& path) {
    std::string aside;
    // Tries .damaged1, .damaged2 and so on until a name is free, so earlier files set aside are
    // kept.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path, number);
    fs::rename(path, aside);
    // SQLite finds a journal by its file's name, so the two have to move together.
    if (fs::exists(journalOf(path)))
        fs::rename(journalOf(path), journalOf(aside));
    return aside;
}

} // namespace kickstand
