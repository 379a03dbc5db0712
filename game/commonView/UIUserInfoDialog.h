// A player's profile, in the lobby and at the table; the running scene owns it. In the lobby the player can change
// their own nickname, gender and portrait, which takes effect on closing. At the table another player's profile has
// the items to throw at that seat, and a button to begin or end the friendship.
#pragma once

#include "engine/scene/Layer.h"
#include "game/commonView/UI_UserInfo.h"

namespace engine {
class Button;
class TextField;
} // namespace engine

class UIUserInfoDialog : public engine::Layer {
public:
    enum Tag {
        kRoot = 50,
        kMyGold = 100,
        kMyVouchers = 101,
        kMyPhoneCards = 102,
        kAddCoinButton = 103,
        kCloseButton = 104,
        kUserButton = 105,
        kUserName = 106,
        kNickName = 107,
        kMaleMark = 108,
        kFemaleMark = 109,
        kAddress = 110,
        kGold = 111,
        kVouchers = 112,
        kPhoneCards = 113,
        kAddFriendButton = 114,
        kDelFriendButton = 115,
        kItemsPanel = 116,
        kUserNameCaption = 277,
        kNickNameCaption = 278,
        kExpBar = 370,
        kExpText = 373,
        kMaleButton = 384,
        kFemaleButton = 385,
        kHeadImage = 500, ///< in the user button
    };

    static engine::Ref<UIUserInfoDialog> createWithInfo(const UI_UserInfo& info, enOpenReason reason);
    bool initWithInfo(const UI_UserInfo& info, enOpenReason reason);

private:
    bool initPerson();
    bool allowEditing(bool allowed);
    void showHead();
    void showSex();
    bool initStanding();
    bool initTableActions(enOpenReason reason);
    void addItemButtons(engine::Node& itemsPanel);

    void closeItemCallBack();
    void click_nan();
    void click_nv();
    void iconBoxBtnCallBack();
    void iconBtnCallBack(int portraitId);
    static void open_shopmall();
    void toolBtnCallBack(std::size_t index);
    void confirmAddFriendCallBack();
    void confirmItemCallBack();
    /// An emptied nickname is put back first.
    bool isInfoChanged();

    UI_UserInfo m_info;
    UI_UserInfo m_oldInfo;
    engine::Node* m_root = nullptr;
    engine::Button* m_userButton = nullptr;
    engine::Button* m_maleButton = nullptr;
    engine::Button* m_femaleButton = nullptr;
    engine::TextField* m_nickNameBox = nullptr;
};
