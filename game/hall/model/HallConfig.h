// What the lobby reads from its two configuration files.
#pragma once

#include <string>

/// The "game" element of hall/config/config.xml: the game that the lobby's rooms belong to.
struct S_Game_Info {
    std::string name;
    int id = 0; ///< of its starter, and the type of its rooms
    std::string icon;
    std::string url;
    std::string packetname;
    std::string mainactivityname;
    std::string appname;
};

/// The elements of hall/config/string.xml, in the order in which they are read.
// clang-format off
#define HALL_TEXTS(TEXT) \
    TEXT(enterusername) TEXT(enterpassword) TEXT(isquitgame) TEXT(isquitroom) TEXT(openmusic) TEXT(closemusic) \
    TEXT(connecterror) TEXT(power20) TEXT(reconnect) TEXT(loginlongtime) TEXT(entergamelongtime) \
    TEXT(ConnectLongTime) TEXT(LoginFail) TEXT(EnterUsername) TEXT(EnterNickname) TEXT(EnterPassword) \
    TEXT(AgainPassword) TEXT(HaveNoFillIn) TEXT(UsernameMaxLimit) TEXT(NicknameMaxLimit) TEXT(PasswordNotSame) \
    TEXT(NetError) TEXT(ForceQuit) TEXT(loginValidFailed) TEXT(otherDownApk) TEXT(SigninToday) TEXT(statuesOffline) \
    TEXT(statuesInHall) TEXT(statuesInGame) TEXT(rmbflag) TEXT(tips) TEXT(player) TEXT(addfriend) \
    TEXT(addfriendAgree) TEXT(addfriendRefuse) TEXT(addfriendSuccess) TEXT(addfriendFaild1) TEXT(addfriendFaild2) \
    TEXT(self) TEXT(friends) TEXT(versionUpdateTips1) TEXT(versionUpdateTips2) TEXT(versionUpdateTips_downjoy1) \
    TEXT(versionUpdateTips_downjoy2) TEXT(modifyPWDTips) TEXT(modifyBaseInfoTips) TEXT(sonaShortageTips) \
    TEXT(systemMsgTips) TEXT(atTips) TEXT(monthTips) TEXT(dayTips) TEXT(donateGoldTips) TEXT(goldTips) \
    TEXT(mailNoSame) TEXT(bindMailSuccess) TEXT(editNoNull) TEXT(mailFormatError) TEXT(noCoins) \
    TEXT(duiHuangHuaFei)
// clang-format on

/// The lobby's texts: a member for each element, of the same name.
struct S_Hall_String_Info {
#define HALL_TEXT_MEMBER(name) std::string name;
    HALL_TEXTS(HALL_TEXT_MEMBER)
#undef HALL_TEXT_MEMBER
};
