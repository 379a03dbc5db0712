// The table's controls: a sliding menu bar at each side, the two item buttons at the bottom, the notice bar, and the
// small dialogs for auto fire and tasks. Its buttons post the table's commands, and the model answers through its
// observer. A child of the game scene that stays upright when the table is turned.
#pragma once

#include "engine/scene/Layer.h"
#include "game/app/Notifications.h"
#include "game/games/fish/FishNotifications.h"

namespace engine {
class Button;
}

namespace fish {

class UIMenuLayer : public engine::Layer {
public:
    enum Tag : int {
        // Children of the layer
        kNoticeBar = 250,
        kLeftBar = 500,
        kRightBar = 501,
        kLuckyDraw = 888,
        kAutoFireBox = 1111,
        kLockButton = 1222,
        kLightButton = 1333,
        // The left bar, and its panel's buttons
        kLeftPanel = 100,
        kLeftPop = 106,
        kLeftHide = 101,
        kFriends = 102,
        kShop = 103,
        kAutoFire = 104,
        kSettings = 105,
        // The right bar, and its panel's buttons
        kRightPanel = 200,
        kRightPop = 206,
        kMessages = 213,
        kFreeCoins = 214,
        kTasks = 280,
        kTaskPopup = 999,
        kRightHide = 201,
        kHelp = 202,
        kFeedback = 203,
        kService = 204,
        kQuit = 205,
        // On buttons
        kMessageMark = 278,
        kAutoFireCount = 1011,
        kLockCount = 1223,
        kLightCount = 1334,
        kLockRing = 1555,
    };

    static engine::Ref<UIMenuLayer> create() { return engine::make<UIMenuLayer>(); }
    bool init();

    void SetHaveMsgVisible(bool visible);
    engine::Vec2 getMsgBtnWorldPos() const;
    engine::Vec2 getLeftPopBtnWorldPos() const;
    engine::Vec2 getRightPopBtnWorldPos() const;

    // Items

    void updateItemNum(enItemsType type);
    void changeAutoFireState(bool on);
    void updateAutoFireStatus(bool on) { changeAutoFireState(on); }
    /// Less than a second closes the countdown box.
    void showAutoFireRemainTime(int seconds);
    /// The count on the button follows `updateItemNum` instead.
    void showAutoFireItemNum(int) {}
    void beginLockBullet(int seconds);
    void endLockBullet();
    void useLockBulletFailed();
    void pauseLockBullet();
    void resumeLockBullet();
    void setLightBtnIsNormal(bool normal);

    // Tasks. The mode is an `enTaskMode`.

    void popTaskProgress(const S_TasksProgress& progress, const S_ShowTaskAwardData& award, int mode);
    void popTaskLuckyDraw(int mode);
    /// Shows what the task can win.
    void popTaskAwardDraw(const S_ShowTaskAwardData& award);
    void getTaskAwardNotify(const S_GetTaskAwardData& result);

private:
    /// Closed, a bar stands so far off the screen that just its panel is out of sight.
    struct Bar {
        engine::Node* root = nullptr;
        engine::Node* panel = nullptr;
        engine::Node* popButton = nullptr;
        float openX = 0;
        float closedX = 0;

        void open() const;
        void close() const;
    };
    struct BarLayout;

    bool addBar(Bar& bar, const BarLayout& layout);
    bool bindLeftBar();
    bool bindRightBar();

    bool addItemButtons();
    engine::Button* addItemButton(enItemsType type, Tag tag, Tag countTag, engine::Vec2 anchor, float x);
    static bool useItem(enItemsType type);
    void markTaskButton();

    // The buttons
    void pop_LeftMenuBar() { m_left.open(); }
    void hide_LeftMenuBar() { m_left.close(); }
    void pop_RightMenuBar() { m_right.open(); }
    void hide_RightMenuBar() { m_right.close(); }
    static void autoFire() { engine::post(notify::kClickAutoFire); }
    static void openShopmall() { engine::post(notify::kOpenShopMallView); }
    static void openFriend() { engine::post(notify::kOpenFriendView); }
    static void openSet() { engine::post(notify::kOpenSetView); }
    static void quitRoom() { engine::post(notify::kClickQuiteGameRoom); }
    static void openFankui() { engine::post(notify::kOpenFanKuiView); }
    static void openKeFu() { engine::post(app::notify::kOpenOnlineService); }
    static void openHelp() { engine::post(notify::kOpenHelp); }
    static void openMsg() { engine::post(notify::kClickOpenMessage); }
    static void openPocbz() { engine::post(notify::kOpenFreeGet); }
    void openTask();
    void clickUseLockBullet();
    static void clickUseLightBullet() { useItem(enItemsType_lightCannon); }

    // News
    void MsgStatusChanged(bool unread) { SetHaveMsgVisible(unread); }
    void showOrHideFreeGet(bool show) { m_freeCoinsButton->setVisible(show); }

    // All are part of the layer from `init` on.
    Bar m_left;
    Bar m_right;
    engine::Button* m_autoFireButton = nullptr;
    engine::Button* m_lockButton = nullptr;
    engine::Button* m_lightButton = nullptr;
    engine::Button* m_messageButton = nullptr;
    engine::Button* m_taskButton = nullptr;
    engine::Node* m_freeCoinsButton = nullptr;
    engine::Node* m_messageMark = nullptr;
};

} // namespace fish
