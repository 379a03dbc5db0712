// What the table model knows: the four seats, the room's rate, the table's texts and configuration, and a few facts of
// the player's own. A member of Fish_ModelManage, so every table starts with a fresh one.
#pragma once

#include "game/games/fish/FishTexts.h"
#include "game/games/fish/FishTypes.h"

#include <array>

namespace fish {

class Fish_DataCenter {
public:
    /// Reads the table's four XML files. One that is missing or broken is logged and leaves its part empty.
    bool init();
    /// Frees the seats.
    void clearData();

    // Seats

    /// Stores the record at its own `seat_id`.
    void setSeatPlayerInfo(const Seat_Player_Info& info);
    /// Null for no seat, and for a name that has none.
    Seat_Player_Info* getSeatPlayerInfo(enCannonBack_ID index);
    Seat_Player_Info* getSeatPlayerInfo(const std::string& userName);
    /// The seat of the player who is logged in, or null.
    Seat_Player_Info* getMySeat();
    void ClearPlayerInfo(const std::string& userName);

    std::uint64_t getFishMoney(enCannonBack_ID index);
    /// The amount is read as a signed number, and the gold stops at 0.
    void AddFishMoney(enCannonBack_ID index, std::uint64_t amount);
    /// The same without the lower bound.
    void addSeatPlayerMoney(enCannonBack_ID index, int amount);

    int getRoomRate() const { return m_roomRate; }
    /// Views divide by the rate, so it is at least 1.
    void setRoomRate(int rate);

    // Configuration

    const S_Fish_String_Info& GetStringInfo() const { return m_texts; }
    const std::vector<S_ItemBar_Info>& getItemBar() const { return m_vecItemsBar; }
    const std::vector<std::string>& getTips() const { return m_tips; }
    const std::string& getTipText() const { return m_tipText; }
    const S_TaskConfig* getTaskConfig(int taskId) const;
    std::string getErrorText(int code) const;
    void setServerIp(const std::string& ip) { m_serverIp = ip; }
    void setServerPort(int port) { m_serverPort = port; }

    // The player's feedback history, in the local database

    FanKuiRecords getFanKuiRecordData() const;
    /// The database assigns the id. False when the record could not be stored.
    bool addFanKuiRecord(const UI_Data_FanKuiRecord& record) const;

    bool m_isAutoFire = false;
    int m_myLightId = 0; ///< names the light shot that the player was granted
    int m_misfireTime = 0;
    std::string m_forceQuitText; ///< why the server put the player out

private:
    bool _ReadConfigInfo();
    bool _ReadStringInfo();
    bool _ReadTipsConfig();
    bool _ReadTaskConfig();

    std::string m_serverIp;
    int m_serverPort = 0;
    std::array<Seat_Player_Info, enCannonBack_ID_max> m_seats;
    int m_roomRate = 1;
    std::string m_dbPath;

    S_Fish_String_Info m_texts;
    std::map<int, std::string> m_errorTexts;
    std::vector<S_ItemBar_Info> m_vecItemsBar;
    std::vector<std::string> m_tips;
    std::string m_tipText;
    std::vector<S_TaskConfig> m_tasks;
};

/// The open table's data centre.
Fish_DataCenter& dataCenter();

} // namespace fish
