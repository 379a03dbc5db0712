// The local SQLite database, which holds each player's friends and feedback records. One connection serves the whole
// program, on the main thread, and is open only for one piece of work at a time:
//
//     const db::OpenDatabase database(app::globalData().databasePath());
//     CHECK_TRUE(database);
//     DBUtil::deleteData("delete from " + db::quoteName(table) + " where username = ?", {name});
//
// Values are always bound to question marks, never written into the statement. A failed statement is logged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tools::db {

using Value = std::variant<std::int64_t, std::string>;
using Values = std::vector<Value>;

/// A table name as a quoted identifier, safe whatever it contains.
std::string quoteName(std::string_view name);

class DBUtil {
public:
    /// Closes a database that is still open, then opens or creates the file.
    static bool openDB(const std::string& path);
    /// A file that turned out to be damaged is set aside, so that the next opening starts a new one.
    static void closeDB();

    /// Table names are given plain here, not quoted.
    static bool tableIsExist(const std::string& table);
    /// Runs the statement unless the table exists.
    static bool createTable(const std::string& sql, const std::string& table);
    /// Runs the statement if the table exists.
    static bool deleteTable(const std::string& sql, const std::string& table);

    static bool insertData(const std::string& sql, const Values& values = {});
    static bool deleteData(const std::string& sql, const Values& values = {});
    static bool updateData(const std::string& sql, const Values& values = {});
    static bool sqlExec(const std::string& sql, const Values& values = {});

    /// The number in the first column of the last row; 0 without rows or on failure, which is not logged.
    static int getDataCount(const std::string& sql, const Values& values = {});
    /// Appends every column of every row to `cells`, as text; NULL is the empty text.
    static bool getDataInfo(const std::string& sql, std::vector<std::string>& cells, const Values& values = {});

    /// SQLite's code for the last open or statement, 0 for success, and the text of the last failure.
    static int result();
    static const std::string& errMsg();
};

/// Keeps the database open for a scope.
class OpenDatabase {
public:
    explicit OpenDatabase(const std::string& path) : m_open(DBUtil::openDB(path)) {}
    OpenDatabase(const OpenDatabase&) = delete;
    OpenDatabase& operator=(const OpenDatabase&) = delete;
    ~OpenDatabase() { DBUtil::closeDB(); }

    explicit operator bool() const { return m_open; }

private:
    bool m_open;
};

} // namespace tools::db
