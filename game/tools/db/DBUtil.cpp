/*
 * Runs SQL on one shared SQLite connection and records how it went. Statements pass through
 * `execute`, which compiles the text, binds the values, steps to the end and collects rows as one
 * flat list of cells; `run` adds the logging. A statement that finds the file damaged only notes
 * its path, and `closeDB` acts on it later. The connection and the recorded state are plain
 * globals without a lock, so calls must stay on one thread.
 */
#include "game/tools/db/DBUtil.h"

#include "engine/base/Files.h"
#include "game/tools/Check.h"
#include "game/tools/Numbers.h"

#include <sqlite3.h>

#include <memory>

namespace tools::db {

namespace {

sqlite3* pDB = nullptr;
/// The open file, once a statement has found it damaged.
std::string damagedFile;

struct Outcome {
    int code = SQLITE_OK;
    std::string message;
};

Outcome lastOutcome;

// Rows lie one after another in `cells`, so `columns` is needed to find where a row begins. It
// stays 0 until a row arrives.
struct Rows {
    std::vector<std::string>& cells;
    int columns = 0;
};

int bindValue(sqlite3_stmt* statement, int index, std::int64_t number)
{
    return sqlite3_bind_int64(statement, index, number);
}

int bindValue(sqlite3_stmt* statement, int index, const std::string& text)
{
    // With SQLITE_STATIC, SQLite keeps the pointer and makes no copy, so the text must outlive the
    // statement. The `values` that `execute` borrows from its caller do.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void appendRow(sqlite3_stmt* statement, Rows& rows)
{
    rows.columns = sqlite3_column_count(statement);
    for (int column = 0; column < rows.columns; ++column) {
        // The text is fetched before the byte count, because fetching may convert the value and
        // the count must be that of the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        rows.cells.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
}

Outcome execute(const std::string& sql, const Values& values, Rows* rows = nullptr)
{
    if (!pDB)
        return {SQLITE_MISUSE, sqlite3_errstr(SQLITE_MISUSE)};

    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(pDB, sql.c_str(), -1, &statement, nullptr);
    // Finalizes on every way out, after the returned message has been built. A statement left
    // unfinalized would make `sqlite3_close` refuse to close.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    // SQLite numbers the question marks from 1, so `values[0]` goes to index 1. The first failed
    // binding ends the loop, and the statement is then not run.
    for (std::size_t i = 0; code == SQLITE_OK && i < values.size(); ++i)
        code = std::visit([&](const auto& value) { return bindValue(statement, static_cast<int>(i) + 1, value); },
                          values[i]);

    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            if (rows)
                appendRow(statement, *rows);
        }
    }
    // The file is still in use here, so only its path is kept; the connection must be closed
    // before the file is set aside.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        damagedFile = sqlite3_db_filename(pDB, "main");
    return code == SQLITE_DONE ? Outcome{} : Outcome{code, sqlite3_errmsg(pDB)};
}

/// Runs a statement and logs its failure as that of `operation`.
bool run(const char* operation, const char* codeLabel, const std::string& sql, const Values& values,
         Rows* rows = nullptr)
{
    lastOutcome = execute(sql, values, rows);
    if (lastOutcome.code != SQLITE_OK) {
        LOG_ERROR("%s error <%s> \\n%s:%d , errMsg:%s\\n", operation, sql.c_str(), codeLabel, lastOutcome.code,
                  lastOutcome.message.c_str());
    }
    return lastOutcome.code == SQLITE_OK;
}

} // namespace

std::string quoteName(std::string_view name)
{
    std::string identifier = "\"";
    // A quote inside the name is doubled, so that it cannot end the identifier: a"b becomes
    // "a""b".
    for (const char c : name)
        identifier.append(c == '"' ? 2 : 1, c);
    return identifier + '"';
}

bool DBUtil::openDB(const std::string& path)
{
    closeDB();
    LOG_ERROR("open DB<%s>", path.c_str());
    lastOutcome = {sqlite3_open(path.c_str(), &pDB)};
    if (lastOutcome.code == SQLITE_OK)
        return true;

    // SQLite normally hands out a connection even when opening fails. The message has to be read
    // from it before `closeDB` releases it.
    lastOutcome.message = sqlite3_errmsg(pDB);
    LOG_ERROR("open DB error <%s> errCode:%d , errMsg:%s\\n", path.c_str(), lastOutcome.code,
              lastOutcome.message.c_str());
    closeDB();
    return false;
}

void DBUtil::closeDB()
{
    sqlite3_close(pDB);
    pDB = nullptr;
    // Taking the path out clears it, so a second close does not set the same file aside again.
    if (const std::string file = std::exchange(damagedFile, {}); !file.empty())
        engine::files::setAside(file);
}

bool DBUtil::tableIsExist(const std::string& table)
{
    if (!pDB)
        return false;
    constexpr char sqlstr[] = "select count(*) from sqlite_master where type = 'table' and name = ?";
    std::vector<std::string> cells;
    Rows rows{cells};
    lastOutcome = execute(sqlstr, {table}, &rows);
    return !cells.empty() && leadingInt(cells.front()) > 0;
}

bool DBUtil::createTable(const std::string& sql, const std::string& table)
{
    return tableIsExist(table) || run("create table", "errCode", sql, {});
}

bool DBUtil::deleteTable(const std::string& sql, const std::string& table)
{
    return !tableIsExist(table) || run("delete table", "errCode", sql, {});
}

bool DBUtil::insertData(const std::string& sql, const Values& values)
{
    return run("insert data", "errCode", sql, values);
}

bool DBUtil::deleteData(const std::string& sql, const Values& values)
{
    return run("delete data", "errCode", sql, values);
}

bool DBUtil::updateData(const std::string& sql, const Values& values)
{
    return run("update data", "errCide", sql, values);
}

bool DBUtil::sqlExec(const std::string& sql, const Values& values)
{
    return run("sqlExec", "errCide", sql, values);
}

int DBUtil::getDataCount(const std::string& sql, const Values& values)
{
    std::vector<std::string> cells;
    Rows rows{cells};
    if (execute(sql, values, &rows).code != SQLITE_OK || cells.empty())
        return 0;
    // The last row starts `columns` cells before the end: 3 rows of 2 columns make 6 cells, and
    // the result is read from index 4.
    return leadingInt(*(cells.end() - rows.columns));
}

bool DBUtil::getDataInfo(const std::string& sql, std::vector<std::string>& cells, const Values& values)
{
    Rows rows{cells};
    return run("select data", "errCode", sql, values, &rows);
}

int DBUtil::result()
{
    return lastOutcome.code;
}

const std::string& DBUtil::errMsg()
{
    return lastOutcome.message;
}

} // namespace tools::db
