/*
 * Keeps the seat records of one table and answers lookups by seat number, login name, task id or
 * error code. init loads the configuration and the database path first, and the seats fill later,
 * a record at a time, through setSeatPlayerInfo. The seat lookups hand out pointers into m_seats,
 * so what a caller writes through them changes the shared record. The money methods use the same
 * lookup and leave a number that is no seat alone.
 */
#include "game/games/fish/model/Fish_DataCenter.h"

#include "game/app/App.h"
#include "game/tools/Numbers.h"

namespace fish {

bool Fish_DataCenter::init()
{
    // The readers' results are dropped on purpose of the contract: init still returns true, so a
    // bad file does not keep the table from opening.
    _ReadConfigInfo();
    _ReadStringInfo();
    _ReadTipsConfig();
    _ReadTaskConfig();
    m_dbPath = app::globalData().databasePath();
    LOG_INFO("####################  dbPath:%s", m_dbPath.c_str());
    return true;
}

void Fish_DataCenter::clearData()
{
    for (Seat_Player_Info& seat : m_seats) {
        seat.userName.clear();
        seat.gold = 0;
    }
    m_misfireTime = 0;
}

void Fish_DataCenter::setSeatPlayerInfo(const Seat_Player_Info& info)
{
    CHECK_TRUE(info.seat_id < enCannonBack_ID_max);
    CHECK_TRUE(info.seat_id >= 0);
    m_seats[info.seat_id] = info;
}

Seat_Player_Info* Fish_DataCenter::getSeatPlayerInfo(enCannonBack_ID index)
{
    CHECK_TRUE_AS("index < enCannonBack_ID_max", isSeat(index), nullptr);
    return &m_seats[index];
}

Seat_Player_Info* Fish_DataCenter::getSeatPlayerInfo(const std::string& userName)
{
    for (Seat_Player_Info& seat : m_seats) {
        if (seat.userName == userName)
            return &seat;
    }
    return nullptr;
}

Seat_Player_Info* Fish_DataCenter::getMySeat()
{
    return getSeatPlayerInfo(app::globalData().getLoginName());
}

void Fish_DataCenter::ClearPlayerInfo(const std::string& userName)
{
    // A copy, since the name may be that of the very record.
    for (const std::string leaver = userName; Seat_Player_Info & seat : m_seats) {
        // The loop runs on after a match, so a name that stands at two seats is cleared from both.
        if (seat.userName != leaver)
            continue;
        seat.userName.clear();
        seat.bulletRateIndex = 1;
        seat.seat_id = enCannonBack_ID_max;
        seat.muteSeconds = 0;
        seat.isRobot = false;
    }
}

std::uint64_t Fish_DataCenter::getFishMoney(enCannonBack_ID index)
{
    const Seat_Player_Info* seat = getSeatPlayerInfo(index);
    return seat ? seat->gold : 0;
}

void Fish_DataCenter::AddFishMoney(enCannonBack_ID index, std::uint64_t amount)
{
    // A loss arrives as a negative number cast to unsigned. With 100 gold, -30 leaves 70 and -150
    // leaves 0.
    if (Seat_Player_Info* seat = getSeatPlayerInfo(index))
        seat->gold = tools::addToBalance(static_cast<std::int64_t>(seat->gold), static_cast<std::int64_t>(amount));
}

void Fish_DataCenter::addSeatPlayerMoney(enCannonBack_ID index, int amount)
{
    if (Seat_Player_Info* seat = getSeatPlayerInfo(index))
        seat->gold += amount;
}

void Fish_DataCenter::setRoomRate(int rate)
{
    m_roomRate = std::max(rate, 1);
}

const S_TaskConfig* Fish_DataCenter::getTaskConfig(int taskId) const
{
    // The result points into m_tasks and holds until _ReadTaskConfig fills the list anew.
    for (const S_TaskConfig& task : m_tasks) {
        if (task.taskId == taskId)
            return &task;
    }
    return nullptr;
}

std::string Fish_DataCenter::getErrorText(int code) const
{
    const auto found = m_errorTexts.find(code);
    return found == m_errorTexts.end() ? std::string() : found->second;
}

} // namespace fish
