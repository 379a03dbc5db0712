// The chat and message box: four tabs over a list of messages, and an input line with pickers for faces, phrases and
// friends. It draws from a module's store and friends, which outlive it or go with its scene. The lobby's and the
// table's UICheckBox say how a line is sent and who hears of unread ones. A child of the running scene.
#pragma once

#include "engine/scene/Layer.h"
#include "game/module/chat/MessageStore.h"
#include "game/module/friends/FriendRecords.h"

class RichTextUI;

namespace engine {
class Button;
class Label;
class TextField;
} // namespace engine

namespace social {

class FriendBook;
struct S_ClientFriendStaticData;

class ChatBox : public engine::Layer {
public:
    /// The children of the dialog's layout.
    enum Tag : int {
        kRoomTab = 211,
        kPrivateTab = 212,
        kSystemTab = 213,
        kWorldTab = 214,
        kInput = 218,
        kMessageList = 221,
        kInputBar = 222,
        kFaceButton = 223,
        kFacePanel = 224,
        kPhrasePanel = 225,
        kFriendPicker = 228,
        kPickerButton = 229,
    };
    /// The picker's row of the friend at position i has this tag plus i.
    static constexpr int kFirstPickerRowTag = 230;

    virtual bool init() = 0;
    /// `init`, and then on to the private tab, with the input line addressed to that friend.
    bool initWithInfo(const S_ClientFriendStaticData& record);

    /// Opens that tab, with an empty input line.
    void setType(MessageType type);
    /// Draws the open tab's messages afresh, which makes them read.
    void refreshMessageBox();

protected:
    static constexpr engine::Color kGreen{0, 255, 0};
    static constexpr engine::Color kOrange{255, 127, 0};
    static constexpr engine::Color kYellow{255, 255, 0};

    /// `texts` are the lobby's or the table's.
    template <class Texts>
    bool initBox(MessageStore& store, FriendBook& friends, const Texts& texts, MessageType firstTab, int tag)
    {
        m_store = &store;
        m_friends = &friends;
        m_texts = {texts.tips, texts.atTips, texts.donateGoldTips, texts.goldTips};
        return addDialog(firstTab, tag);
    }
    void closeItemCallBack();

    virtual void sendWorld(const std::string& text) = 0;
    virtual void sendPrivate(const std::string& userName, const std::string& text) = 0;
    /// False when there is no room to talk to.
    virtual bool sendRoom(const std::string& text) = 0;
    /// Told five times a second, and when the box closes.
    virtual void reportUnread(bool unread) = 0;

    /// Appends the message's line, if it is of a kind that this box shows.
    virtual void showMessageToBox(const MsgInfo& message);
    // The pieces of a line.
    void addText(const std::string& text, engine::Color color);
    void addName(const std::string& text, engine::Color color, const std::string& userName = {});
    void addButton(const std::string& picture, std::function<void()> action);
    void endLine(const std::string& content = {});

private:
    /// The colour in which a partner of the private tab is named.
    struct PerChatUserInfo {
        std::string m_userName;
        engine::Color m_color;
    };

    // The dialog and its tabs (ChatBox.cpp)
    bool addDialog(MessageType firstTab, int tag);
    void commonButtonCallBack(MessageType type);
    void updateChatbox();
    void sendButtonCallBack();
    void setChatUser(const std::string& userName);

    // The three pickers (ChatBoxPickers.cpp)
    bool initFacePanel();
    bool initPhrasePanel();
    void faceButtonCallback() { showPicker(m_facePanel); }
    void commLanguageButtonCallback() { showPicker(m_phrasePanel); }
    void openFriendsListCallback();
    static void pageViewCallback(const engine::Node& pages, int index);
    /// Hides the other pickers; null hides them all.
    void showPicker(const engine::Node* picker);
    void onTouchBegan(const engine::Touch& touch);
    void faceItemCallBack(int faceId);
    void backSpaceItemCallBack();
    void commLanguageItemCallBack(const std::string& phrase);
    void friendsListItemCallback(const std::string& userName);

    // The list (ChatBoxLines.cpp)
    void showPrivateMessage(const MsgInfo& message);
    void showGift(const MsgInfo& gift);
    engine::Color colorOfPartner(const std::string& userName);
    void richTextItemCallBack(const RichTextUI& list);

    MessageStore* m_store = nullptr;
    FriendBook* m_friends = nullptr;
    struct {
        std::string tips, atTips, donateGoldTips, goldTips;
    } m_texts;

    MessageType m_type = MessageType::World;
    std::string m_chatUserName; ///< who gets the next private message
    std::vector<PerChatUserInfo> m_vecPerChatUser;

    // All are there from `initBox` on.
    engine::Node* m_dialog = nullptr;
    std::array<engine::Button*, 4> m_tabs{}; ///< by MessageType
    engine::Label* m_trumpets = nullptr;
    engine::Node* m_privateMark = nullptr;
    engine::Node* m_systemMark = nullptr;
    RichTextUI* m_list = nullptr;
    engine::TextField* m_input = nullptr;
    engine::Node* m_facePanel = nullptr;
    engine::Node* m_phrasePanel = nullptr;
    engine::Node* m_friendPicker = nullptr;
};

} // namespace social
