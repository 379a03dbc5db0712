// A player's profile as the friends modules hand it to the dialog that shows it.
#pragma once

#include <cstdint>
#include <string>

struct UI_UserInfo {
    std::string m_userName;
    std::string m_nickName;
    int m_portraitId = 0;
    int m_sex = 0; ///< 0 male, any other value female
    int m_cityId = 0;
    std::int64_t m_gold = 0;
    int m_voucherNum = 0;
    int m_phoneCardNum = 0;
    int m_curLevelExp = 0;
    int m_levelNeedExp = 0;
    std::string m_mail;
    int m_level = 0;
};

/// Whose profile is shown, and where.
enum enOpenReason : int {
    enOpenReason_HallSelf = 0,
    enOpenReason_HallFriend = 1,
    enOpenReason_GameSelf = 2,
    enOpenReason_GameFriend = 3,
    enOpenReason_GameOther = 4,
};
