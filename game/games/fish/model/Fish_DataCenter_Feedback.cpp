// The player's feedback history: one table of the local database for each login name.
#include "game/games/fish/model/Fish_DataCenter.h"

#include "engine/base/Settings.h"
#include "game/app/App.h"
#include "game/tools/Numbers.h"
#include "game/tools/Utf8.h"
#include "game/tools/db/DBUtil.h"

namespace fish {

namespace {

using tools::db::DBUtil;
using tools::db::quoteName;

// The prefix `problem_` takes 8 of the 127, which leaves 119 for the login name. Longer names are
// cut, in the same way for reading and writing.
constexpr std::size_t kMaxTableName = 127;
// Must equal the number of columns in kColumns, as it is the step from one row to the next in the
// flat list of cells.
constexpr std::size_t kColumnCount = 8;
// recordOf reads the cells by position, so the order counts as well. awardCoins has to stay last,
// because `alter table` appends it at the end of an older table. The spelling `awardPhoneChard` is
// part of tables already stored and recurs in the insert statement.
constexpr char kColumns[] = "id integer primary key autoincrement, problemId unsigned int not null, "
                            "problemType tinyint not null, whoType unsigned tinyint not null, "
                            "timestamp unsigned int not null, content varchar(1024) not null, "
                            "awardPhoneChard unsigned int default 0, awardCoins unsigned int default 0";

std::string tableName()
{
    return tools::utf8Truncate("problem_" + app::globalData().getLoginName(), kMaxTableName);
}

/// Old tables lack the last column. The table itself is asked, since there is one for each login but only one stored
/// version for the device.
void upgrade(const std::string& table)
{
    constexpr char kVersionKey[] = "fankuiDBVersion";
    constexpr int kVersion = 2;

    // Adding a column that exists is an error in SQLite, hence the count first: 0 means that the
    // column is lacking.
    if (DBUtil::getDataCount("select count(*) from pragma_table_info(?) where name = 'awardCoins'", {table}) == 0)
        DBUtil::sqlExec("alter table " + quoteName(table) + " add column awardCoins unsigned int default 0");
    // The stored version is merely kept current; the decision above does not depend on it.
    if (engine::settings().getInt(kVersionKey) != kVersion)
        engine::settings().setInt(kVersionKey, kVersion);
}

// Expects `cells` to point at the first of kColumnCount consecutive cells in the order of
// kColumns.
UI_Data_FanKuiRecord recordOf(const std::string* cells)
{
    using tools::leadingInt;
    return {.id = leadingInt(cells[0]),
            .problemId = leadingInt(cells[1]),
            .problemType = static_cast<std::int8_t>(leadingInt(cells[2])),
            .whoType = static_cast<std::uint8_t>(leadingInt(cells[3])),
            .timestamp = leadingInt(cells[4]),
            .content = cells[5],
            .awardPhoneCard = leadingInt(cells[6]),
            .awardCoins = leadingInt(cells[7])};
}

} // namespace

FanKuiRecords Fish_DataCenter::getFanKuiRecordData() const
{
    const tools::db::OpenDatabase database(m_dbPath);
    if (!database) {
        LOG_ERROR("open db failed dbpath:%s", m_dbPath.c_str());
        return {};
    }
    const std::string table = tableName();
    if (!DBUtil::tableIsExist(table))
        return {};
    // Has to come before the select: rows of seven cells read in steps of eight would shift each
    // following record.
    upgrade(table);

    std::vector<std::string> cells;
    DBUtil::getDataInfo("select * from " + quoteName(table), cells);
    FanKuiRecords records;
    // An incomplete row at the end is left out. With 20 cells, rows start at 0 and 8, and the last
    // 4 cells are ignored.
    for (std::size_t row = 0; row + kColumnCount <= cells.size(); row += kColumnCount) {
        const UI_Data_FanKuiRecord record = recordOf(&cells[row]);
        records[record.problemId].push_back(record);
    }
    return records;
}

bool Fish_DataCenter::addFanKuiRecord(const UI_Data_FanKuiRecord& record) const
{
    const tools::db::OpenDatabase database(m_dbPath);
    CHECK_TRUE_AS("tools::db::DBUtil::openDB(dbpath.c_str())", database, false);
    const std::string table = tableName();
    if (!DBUtil::createTable("create table " + quoteName(table) + " (" + kColumns + ")", table))
        return false;
    upgrade(table);

    // The values are bound, so quotes in the content do no harm. A table name cannot be bound in
    // SQL, which is why it is quoted instead.
    return DBUtil::insertData("insert into " + quoteName(table) +
                                  " (problemId, problemType, whoType, timestamp, content, awardPhoneChard, awardCoins)"
                                  " values (?, ?, ?, ?, ?, ?, ?)",
                              {record.problemId, record.problemType, record.whoType, record.timestamp, record.content,
                               record.awardPhoneCard, record.awardCoins});
}

} // namespace fish
