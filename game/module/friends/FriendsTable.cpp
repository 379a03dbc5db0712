/*
 * Gives each login name a friends table of its own in the local database, and creates it when
 * missing.
 */
#include "game/module/friends/FriendsTable.h"

#include "game/app/App.h"
#include "game/tools/db/DBUtil.h"

namespace friends_table {

using tools::db::DBUtil;

std::string name()
{
    return "friends_" + app::globalData().getLoginName();
}

bool createIfMissing()
{
    const std::string table = name();
    if (DBUtil::tableIsExist(table))
        return false;
    const std::string columns = "username varchar(32) primary key, nickname varchar(32), portrait_id integer";
    // Quoted inside the SQL because it contains the login name, but passed on plain as the second
    // argument.
    return DBUtil::createTable("create table " + tools::db::quoteName(table) + " (" + columns + ")", table);
}

} // namespace friends_table
