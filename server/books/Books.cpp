/*
 * Keeps the accounts in a map and mirrors them to an SQLite table with one JSON record per
 * username. A second map, m_saved, holds the accounts as last read or committed; save compares the
 * two and writes just the accounts that differ, in one transaction. Loading fills both maps, so a
 * fresh start has nothing to write. Failures while opening reach the caller as exceptions, while
 * those in save are logged and retried.
 */
#include "server/books/Books.h"

#include "server/Log.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace server {

// The member names serve as JSON keys, so renaming one makes older records fall back to its
// default. A member left out here still counts in the comparison that save makes, but its value is
// lost at a restart.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, username, passwordHash, device, isRobot, nickname, email,
                                                portrait, sex, city, friends, friendRequests, lastGiftDays,
                                                waitingGifts, holdings, level, levelExperience, totalExperience,
                                                tasksDone, taskCatches, lastSigninDay, signinStreak, freeGoldDay,
                                                freeGoldTaken, purchasesOpened, openPurchases, packsBought, phoneCredit,
                                                opinionsSent)

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Must directly follow the call that gave the status, because sqlite3_errmsg describes the latest
// one. SQLITE_ROW counts as an error here, so load handles rows itself.
void check(sqlite3* database, int status)
{
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(database));
}

void execute(sqlite3* database, const char* sql)
{
    check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Statement prepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void store(sqlite3* database, const Account& account)
{
    // Text that is not valid UTF-8 gets replacement characters. By default dump would throw, and
    // one such nickname would keep the whole transaction from being written.
    const std::string record = nlohmann::json(account).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const Statement statement = prepare(database, "REPLACE INTO accounts (username, record) VALUES (?, ?)");
    // SQLITE_STATIC makes SQLite use the text without copying it, so the account and the record
    // must outlive the step below.
    sqlite3_bind_text(statement.get(), 1, account.username.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(statement.get(), 2, record.c_str(), -1, SQLITE_STATIC);
    check(database, sqlite3_step(statement.get()));
}

} // namespace

Books::Books(const std::filesystem::path& folder) : m_file(folder / "server.sqlite"), m_database(nullptr, sqlite3_close)
{
    try {
        std::filesystem::create_directories(folder);
        sqlite3* database = nullptr;
        const int status = sqlite3_open(m_file.c_str(), &database);
        // SQLite usually hands back a handle even when opening fails. Taking ownership before the
        // check gets it closed, and lets check read the message from it.
        m_database.reset(database);
        check(database, status);
        // With a write-ahead log, a commit does not wait for the disk, and so does not hold up shots.
        execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                          "CREATE TABLE IF NOT EXISTS accounts (username TEXT PRIMARY KEY, record TEXT NOT NULL)");
        load();
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot open " + m_file + ": " + error.what());
    }
}

Books::~Books()
{
    save();
}

void Books::load()
{
    const Statement rows = prepare(m_database.get(), "SELECT record FROM accounts");
    int status = 0;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const unsigned char* record = sqlite3_column_text(rows.get(), 0);
        // The text is fetched before its length, so that the byte count is that of the UTF-8 form.
        // A damaged record throws here, and the constructor adds the file name.
        add(nlohmann::json::parse(record, record + sqlite3_column_bytes(rows.get(), 0)).get<Account>());
    }
    // The loop also ends on a read error, which would otherwise pass for the end of the table.
    check(m_database.get(), status);
    m_saved = m_accounts;
}

Account* Books::find(const std::string& username)
{
    const auto found = m_accounts.find(username);
    return found == m_accounts.end() ? nullptr : &found->second;
}

Account& Books::add(Account account)
{
    // Copied first, because the account is moved from in the next call. If the name is taken,
    // try_emplace keeps the old account, and the caller gets that one.
    const std::string username = account.username;
    return m_accounts.try_emplace(username, std::move(account)).first->second;
}

void Books::save()
{
    if (m_accounts == m_saved)
        return;
    try {
        execute(m_database.get(), "BEGIN");
        for (const auto& [username, account] : m_accounts)
            if (const auto saved = m_saved.find(username); saved == m_saved.end() || saved->second != account)
                store(m_database.get(), account);
        execute(m_database.get(), "COMMIT");
        // Only after the commit: had it been updated earlier, a failed write would look saved and
        // never be tried again.
        m_saved = m_accounts;
        m_failing = false;
    } catch (const std::exception& error) {
        // Called without check, since an exception from here would leave save, which the
        // destructor also calls.
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // Logs just the first of a row of failures; a successful save resets the flag.
        if (!std::exchange(m_failing, true))
            logLine("cannot write " + m_file + ", will keep trying: " + error.what());
    }
}

} // namespace server
