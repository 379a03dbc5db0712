// The chat box of the table. It opens on the room tab, and its system tab is where friend requests are answered.
#pragma once

#include "game/module/chat/ChatBox.h"

class UICheckBox : public social::ChatBox {
public:
    static constexpr int kTag = 210;

    static engine::Ref<UICheckBox> create() { return engine::make<UICheckBox>(); }
    /// Opens on the private tab, addressed to that friend.
    static engine::Ref<UICheckBox> createWithInfo(const social::S_ClientFriendStaticData& record)
    {
        const auto box = engine::makeRef<UICheckBox>();
        return box->initWithInfo(record) ? box : nullptr;
    }
    bool init() override;

private:
    void sendWorld(const std::string& text) override;
    void sendPrivate(const std::string& userName, const std::string& text) override;
    bool sendRoom(const std::string& text) override;
    void reportUnread(bool unread) override;

    void showMessageToBox(const social::MsgInfo& message) override;
    void showRoomLine(const social::MsgInfo& line);
    void showFriendRequest(const social::MsgInfo& request);
    /// A sentence around another player's nickname.
    void addAbout(const social::MsgInfo& message, const std::string& before, const std::string& after,
                  engine::Color color);
    void btnAgreeCallBack(const social::MsgInfo& request);
    void btnRefuseCallBack(const social::MsgInfo& request);
    void answerRequest(const social::MsgInfo& request, int answer);
};
