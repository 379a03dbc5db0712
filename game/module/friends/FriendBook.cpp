/*
 * Keeps the friends in memory and their rows in the database in step. A friend added, removed or
 * updated changes in the list first and then in the table, through withTable, which opens the
 * database for that one job. centerSyncFriendsInfo compares both with the server's states, and
 * friends that the table lacks are asked for through requestRecords.
 */
#include "game/module/friends/FriendBook.h"

#include "game/app/App.h"
#include "game/module/friends/FriendsTable.h"
#include "game/tools/Numbers.h"
#include "game/tools/db/DBUtil.h"

namespace social {

using tools::db::DBUtil;

namespace {

/// Runs `work` on the open database, with the quoted name of the player's table. It is one transaction, since
/// each waits for the disk.
template <class Work>
bool withTable(Work work, tools::Site site = tools::Site::here())
{
    const tools::db::OpenDatabase database(app::globalData().databasePath());
    if (!database) {
        // The site defaults to the caller's, so the log names the operation that failed and not
        // this helper.
        tools::logFalse("tools::db::DBUtil::openDB(dbpath.c_str())", site);
        return false;
    }
    DBUtil::sqlExec("begin");
    work(tools::db::quoteName(friends_table::name()));
    DBUtil::sqlExec("commit");
    return true;
}

} // namespace

std::string FriendBook::nickNameOf(const std::string& userName) const
{
    const S_ClientFriendStaticData* record = findUser(m_vecFriends, userName);
    return record ? record->m_nickName : std::string();
}

int FriendBook::lastStatusOf(const std::string& userName) const
{
    const S_FriendDynamicData* state = findUser(m_lastStates, userName);
    return state ? state->m_status : kOffline;
}

void FriendBook::forgetFriends()
{
    m_vecFriends.clear();
    // The states go too, or a later reload would take statuses from them.
    m_lastStates.clear();
}

bool FriendBook::reloadDataFromDB()
{
    return withTable([this](const std::string& table) {
        // Cleared only once the database is open, so a failed opening leaves the old list in
        // place.
        m_vecFriends.clear();
        // Before the first login nobody has a table.
        if (app::globalData().getLoginName().empty())
            return;
        friends_table::createIfMissing();

        std::vector<std::string> cells;
        DBUtil::getDataInfo("select username, nickname, portrait_id from " + table, cells);
        // The cells come flat, three to a row: six cells are two friends, at i = 0 and 3. Adding 2
        // to i avoids size() - 2, which would wrap round on an empty result.
        for (std::size_t i = 0; i + 2 < cells.size(); i += 3)
            m_vecFriends.push_back({cells[i], cells[i + 1], tools::leadingInt(cells[i + 2]), lastStatusOf(cells[i])});
    });
}

void FriendBook::centerAddFriend(S_ClientFriendStaticData record)
{
    record.m_status = lastStatusOf(record.m_userName);
    if (!isFriend(record.m_userName))
        m_vecFriends.push_back(record);
    insertStaticInfoIntoDB({record});
}

void FriendBook::centerDelFriendByName(const std::string& userName)
{
    std::erase_if(m_vecFriends, [&](const S_ClientFriendStaticData& record) { return record.m_userName == userName; });
    deleteFriendByNameFromDB({userName});
}

void FriendBook::centerSyncFriendsInfo(const FriendStates& states)
{
    // Kept before anything is requested, because centerAddFriend takes the status of a newly
    // arrived record from here.
    m_lastStates = states;
    std::vector<std::string> gone;
    // With A and B in the list and states for A and C, A takes its new status, B leaves the list
    // and the table, and C is asked for if it has no row. Empty states drop everybody.
    for (S_ClientFriendStaticData& record : m_vecFriends) {
        if (const S_FriendDynamicData* state = findUser(states, record.m_userName))
            record.m_status = state->m_status;
        else
            gone.push_back(record.m_userName);
    }
    std::erase_if(m_vecFriends, [&](const auto& record) { return !findUser(states, record.m_userName); });
    if (!gone.empty())
        deleteFriendByNameFromDB(gone);
    syncFriendsInfoInDB(states);
}

void FriendBook::centerSyncFriendInfoWithInfo(const S_ClientFriendStaticData& record)
{
    if (S_ClientFriendStaticData* known = findUser(m_vecFriends, record.m_userName)) {
        known->m_nickName = record.m_nickName;
        known->m_portraitId = record.m_portraitId;
    }
    syncFriendInfoWithInfoInDB(record);
}

void FriendBook::insertStaticInfoIntoDB(const Friends& records)
{
    // A friendship made at a table reaches both modules, so meeting the row again is no fault.
    withTable([&](const std::string& table) {
        for (const S_ClientFriendStaticData& record : records)
            DBUtil::insertData("insert or ignore into " + table + " values (?, ?, ?)",
                               {record.m_userName, record.m_nickName, record.m_portraitId});
    });
}

void FriendBook::deleteFriendByNameFromDB(const std::vector<std::string>& userNames)
{
    withTable([&](const std::string& table) {
        // Names are bound as values, so a quote in one does not end an SQL string. A table name
        // cannot be bound, which is why withTable quotes it.
        for (const std::string& userName : userNames)
            DBUtil::deleteData("delete from " + table + " where username = ?", {userName});
    });
}

void FriendBook::syncFriendInfoWithInfoInDB(const S_ClientFriendStaticData& record)
{
    withTable([&](const std::string& table) {
        DBUtil::updateData("update " + table + " set nickname = ?, portrait_id = ? where username = ?",
                           {record.m_nickName, record.m_portraitId, record.m_userName});
    });
}

void FriendBook::syncFriendsInfoInDB(const FriendStates& states)
{
    std::vector<std::string> unknown;
    withTable([&](const std::string& table) {
        for (const S_FriendDynamicData& state : states)
            if (DBUtil::getDataCount("select count(*) from " + table + " where username = ?", {state.m_userName}) == 0)
                unknown.push_back(state.m_userName);
    });
    // Asked only after withTable has closed the database. If it could not be opened, nothing was
    // collected and nothing is requested.
    if (!unknown.empty())
        requestRecords(unknown);
}

} // namespace social
