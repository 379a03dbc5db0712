// The three small forms to which the lobby's PersnalInfo gives way: a new password, a phone number and an e-mail
// address. The running scene owns them. The first two carry the player's card, to bring PersnalInfo back on closing.
#pragma once

#include "engine/scene/Layer.h"
#include "game/hall/view/profile/S_UserInfo.h"

namespace engine {
class TextField;
}

namespace hall {

class ChangePassword : public engine::Layer {
public:
    static constexpr int kTag = 130; ///< in the scene, and of the root
    static constexpr int kPasswordTag = 132;

    static engine::Ref<ChangePassword> createWithInfo(const S_UserInfo& info);
    bool initWithInfo(const S_UserInfo& info);

private:
    void closeItemCallBack();
    void confirmItemCallBack();

    S_UserInfo m_info;
    engine::TextField* m_passwordBox = nullptr;
};

class BindCellPhone : public engine::Layer {
public:
    static constexpr int kTag = 120; ///< in the scene, and of the root
    static constexpr int kNumberTag = 121;
    static constexpr int kCodeTag = 122;

    static engine::Ref<BindCellPhone> createWithInfo(const S_UserInfo& info);
    bool initWithInfo(const S_UserInfo& info);

private:
    void closeItemCallBack();
    /// The servers have no request that binds a phone.
    static void confirmItemCallBack() {}

    S_UserInfo m_info;
};

class BindMail : public engine::Layer {
public:
    enum Tag {
        kCloseButton = 200,
        kMailCaption = 201,
        kMailAgainCaption = 202,
        kFinishButton = 203,
        kRoot = 250,
        kMail = 251,
        kMailAgain = 252,
    };

    static engine::Ref<BindMail> create() { return engine::make<BindMail>(); }
    bool init();

private:
    void close() { run(engine::act::removeSelf()); }
    void bindFinish();
    void bindMailSuccess() { close(); }

    engine::TextField* m_mailBox = nullptr;
    engine::TextField* m_mailAgainBox = nullptr;
};

} // namespace hall
