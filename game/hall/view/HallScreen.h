// What the main screen and the room list have in common, and the base of both: the player's portrait, name and gold,
// the unread mark, the free-coins button, the music, and the commands of the lobby's buttons. Each screen says where
// in its layout these are. The lobby scene owns the screen.
#pragma once

#include "engine/scene/Layer.h"

struct S_PropNumChange_Info;

namespace hall {

class HallScreen : public engine::Layer {
public:
    /// Shows the player's portrait, name and gold as they are now.
    void updateData();
    void updateMsgStatus(bool unread);
    void startBackMusic();
    void stopBackMusic();
    /// Folds the drop-down menu in or out, for a layout that has one.
    void click_moreBtn();

    static void open_shopmall();
    static void open_addCoin() { open_shopmall(); }
    static void open_friend();
    static void open_message();
    static void open_userInfo();
    static void open_service();
    static void open_freeGet();
    static void open_help();
    static void open_set();
    static void open_signin();
    static void open_RankingList();

protected:
    /// A widget's tag, and its name in the log.
    struct Part {
        int tag;
        const char* name;
    };

    struct Plan {
        /// The child of the screen that shows the player, and the tags in it.
        Part playerBar;
        int userButton;
        int portrait; ///< in the user button
        int nickname;
        Part gold;
        int addCoinButton;
        int freeCoinsButton;
        int shopButton;
        int signinButton;
        int settingsButton;

        /// The child of the screen with the message button, and the tags in it.
        Part messageBar;
        int messageButton;
        Part unreadMark; ///< in the message button
        int dropDown;
        int dropDownArrow;

        const char* music;
    };

    explicit HallScreen(const Plan& plan) : m_plan(plan) {}

    /// Binds and fills what the plan names in the two bars, and keeps it up to date from then on.
    bool initBars(engine::Node& playerBar, engine::Node& messageBar);
    void addBubbles(int zOrder);

private:
    bool showPlayer(engine::Node& playerBar, engine::Node& userButton);
    engine::Node* bar(Part part) const;

    void UserInfoChanged() { updateData(); }
    void MsgStatusChanged(bool unread) { updateMsgStatus(unread); }
    void changePropEvent(const S_PropNumChange_Info& change);
    void showOrHideFreeGet(bool show);
    void OpenVoice();

    const Plan& m_plan;
};

} // namespace hall
