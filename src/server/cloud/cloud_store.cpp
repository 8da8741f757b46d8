/*
 * Keeps accounts, their key-value data, statistics and events in SQLite tables, all reached
 * through one Database member. accountFor turns a hash of credentials into the account id that the
 * calls for a single account take, so it comes first. The rules for ranking, replacing and
 * trimming are in the SQL itself, and no rows are cached in the object.
 */
#include "server/cloud/cloud_store.h"

namespace kickstand {

namespace {

constexpr int kEventsKept = 100'000;

// The index holds each list in its order, so the top of a list costs the same however long the list is.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, credentials_hash TEXT NOT NULL UNIQUE, display_name TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS user_data (
        account INTEGER, key TEXT, value TEXT NOT NULL, PRIMARY KEY (account, key)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS statistics (
        id INTEGER PRIMARY KEY, name TEXT, version INTEGER, account INTEGER, value INTEGER,
        UNIQUE (account, name));
    CREATE INDEX IF NOT EXISTS ranking ON statistics (name, version, value DESC, id, account);
    CREATE TABLE IF NOT EXISTS events (
        id INTEGER PRIMARY KEY, account INTEGER, time INTEGER, name TEXT, parameters TEXT);
)";

} // namespace

CloudStore::CloudStore(const std::string& path) : database_(path, Database::IfMissing::Create) {
    // Runs at each opening. IF NOT EXISTS leaves tables already in the file as they are, so a
    // column added to kSchema does not reach an older file.
    database_.execute(kSchema);
}

AccountId CloudStore::accountFor(std::string_view credentialsHash) {
    // Ignored when the UNIQUE hash is already there, so the row exists by the time of the query
    // and the first next() finds it.
    database_.run("INSERT OR IGNORE INTO accounts (credentials_hash) VALUES (?)", credentialsHash);
    Rows account = database_.query("SELECT id FROM accounts WHERE credentials_hash = ?", credentialsHash);
    account.next();
    return account.integer(0);
}

void CloudStore::setDisplayName(AccountId account, std::string_view name) {
    database_.run("UPDATE accounts SET display_name = ? WHERE id = ?", name, account);
}

void CloudStore::postValue(AccountId account, std::string_view statistic, int version, int value) {
    // UNIQUE (account, name) leaves one row per account and statistic, whatever the version. With
    // 500 stored for version 2, posting 400 or 500 to version 2 inserts nothing, so a tie keeps
    // its older id and its rank; 600 replaces the row under a new id. A post for version 3
    // replaces it whatever the value.
    database_.run("INSERT OR REPLACE INTO statistics (name, version, account, value) SELECT ?1, ?2, ?3, ?4 "
                  "WHERE NOT EXISTS (SELECT 1 FROM statistics "
                  "WHERE account = ?3 AND name = ?1 AND version = ?2 AND value >= ?4)",
                  statistic, version, account, value);
}

Leaderboard CloudStore::leaderboard(std::string_view statistic, int version, int start, int count) {
    Leaderboard board{.version = version};
    // start counts from 0: 10 with a count of 5 gives ranks 11 to 15.
    Rows rows =
        database_.query("SELECT display_name, value FROM statistics JOIN accounts ON accounts.id = account "
                        "WHERE name = ? AND version = ? ORDER BY value DESC, statistics.id LIMIT ? OFFSET ?",
                        statistic, version, count, start);
    while (rows.next())
        board.entries.push_back({std::string(rows.text(0)), int(rows.integer(1))});
    return board;
}

void CloudStore::writeData(AccountId account, const UserData& entries) {
    // One transaction, so that a failure at the third entry also undoes the first two.
    database_.execute("BEGIN");
    try {
        for (const auto& [key, value] : entries)
            database_.run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", account, key, value);
        database_.execute("COMMIT");
    } catch (const std::exception&) {
        database_.execute("ROLLBACK");
        throw;
    }
}

UserData CloudStore::readData(AccountId account) {
    UserData entries;
    for (Rows rows = database_.query("SELECT key, value FROM user_data WHERE account = ?", account);
         rows.next();)
        entries.emplace(rows.text(0), rows.text(1));
    return entries;
}

void CloudStore::addEvent(AccountId account, std::int64_t time, std::string_view name,
                          std::string_view parameters) {
    database_.run("INSERT INTO events (account, time, name, parameters) VALUES (?, ?, ?, ?)", account, time,
                  name, parameters);
    // With a newest id of 100'005 this removes ids up to 5 and leaves at most 100'000 events.
    database_.run("DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?", kEventsKept);
}

} // namespace kickstand
