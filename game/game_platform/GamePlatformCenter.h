// The game's dealings with the platform, payments apart: the login by device, the offer of a new version, the exit
// question, and telling the platform when an advertisement may be shown. One object for the process, which observes
// the lobby and the table alike from its first use on. Main thread only.
#pragma once

#include "engine/base/Notifications.h"

#include <string>
#include <vector>

/// The moments at which the server is asked whether to show an advertisement.
enum enClickPoint : int {
    enClickPoint_login = 1,
    enClickPoint_backToHall = 2,
    enClickPoint_exit = 3,
    enClickPoint_settings = 4,
    enClickPoint_userInfo = 5,
    enClickPoint_help = 6,
    enClickPoint_talk = 7,
};

/// The `type` of an advertisement notice.
enum enAdNoticeType : int {
    enAdNoticeType_screen = 1, ///< between two screens
    enAdNoticeType_dialog = 2, ///< with a dialog
};

/// What the platform is told; what it does about it is its own business.
enum enPlatformHandle : int {
    enPlatformHandle_loggedIn = 0,
    enPlatformHandle_loginAd = 1,
    enPlatformHandle_backToHallAd = 2,
    enPlatformHandle_exitAd = 4,
    enPlatformHandle_hallShown = 6,
    enPlatformHandle_dialogAd = 7,
    enPlatformHandle_enterGame = 8,
};

/// Which offer a video was started from.
enum enVideoClickPoint : int {
    enVideoClickPoint_noCoins = 1,
    enVideoClickPoint_catch = 2,
};

/// An entry of platform/vedioAdsAward.xml.
struct SVideoAdsAward {
    int type = 0;
    int num = 0;
    std::string desc;
};

class GamePlatformCenter {
public:
    static GamePlatformCenter* getInstance();
    virtual ~GamePlatformCenter() = default;

    virtual int GetLanguageType() const { return 1; }
    void exePlatformHandles(enPlatformHandle handle);
    /// Asks the lobby server whether an advertisement is due at this moment.
    void IsPopAd(enClickPoint clickPoint);

    void beginQuickLogin();
    /// Logs in with the stored account, or asks the server for this device's account when there is none.
    void beginLoginAccountServer();
    /// Sends that question on the lobby session, whatever its state.
    static void sendDeviceUsernameRequest();
    /// The platform's part in a logout; this one has none.
    void logout_BeginLogin() {}

    void upDateVersion(bool forced, const std::string& url);
    /// Asks the player first.
    void exitGame();
    void confirmExit();

    void _openHelp() { IsPopAd(enClickPoint_help); }
    void _openTalk() { IsPopAd(enClickPoint_talk); }

    // Rewarded videos (RewardedVideo.cpp)

    /// The player has caught a fish: once in a long while, offers a video.
    void PlatformShootBulletHandle(int bulletId);
    /// `clickPoint` is an enVideoClickPoint.
    void playVideo(int clickPoint);
    /// The video was watched to its end. May be called on any thread.
    static void videoPlaySuccess();
    const std::vector<SVideoAdsAward>& getVideoAdsAward();

private:
    GamePlatformCenter();

    void _ReqUserLoginName();
    void _btnConfirmCallback(const std::string& url);
    void _btnCancelCallback(bool forced);

    void _loginSuccess();
    void _gameBackHallSuccess() { IsPopAd(enClickPoint_backToHall); }
    void _openUserInfo() { IsPopAd(enClickPoint_userInfo); }
    void _openSet() { IsPopAd(enClickPoint_settings); }
    void _willEnterGame();
    void _noCoin();

    engine::Observers m_observers;
    int m_videoClickPoint = 0;
    std::vector<SVideoAdsAward> m_videoAwards;
};
