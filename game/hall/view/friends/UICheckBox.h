// The chat box of the lobby. It opens on the world tab, and has no room to talk to.
#pragma once

#include "game/module/chat/ChatBox.h"

namespace hall {

class UICheckBox : public social::ChatBox {
public:
    static constexpr int kTag = 208;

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
    bool sendRoom(const std::string&) override { return false; }
    void reportUnread(bool unread) override;

    /// What the screens were told last, by anybody; unknown at first.
    std::optional<bool> m_isHaveNewMsg;
};

} // namespace hall
