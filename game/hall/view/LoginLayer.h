// The first screen: the splash, once in a process, and then the background and logo while the lobby's model logs in.
// It has no input, but can run an account form whose widgets a build adds to it. The lobby scene owns it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace hall {

struct UI_ClickLogin {
    std::string username;
    std::string password;
};

namespace notify {
inline constexpr engine::Notification<const UI_ClickLogin> kLoginServer{"LoginServer"};
}

class LoginLayer : public engine::Layer {
public:
    static constexpr int kFormTag = 6;
    static constexpr int kNameBoxTag = 60;
    static constexpr int kPasswordBoxTag = 61;
    static constexpr int kRememberTag = 63; ///< a check box inside the form
    static constexpr int kRegisterLayerTag = 70;

    /// A build for a platform that wants its own picture before the splash names it here.
    static engine::Ref<LoginLayer> create(const std::string& platformPicture = {})
    {
        return engine::make<LoginLayer>(platformPicture);
    }
    bool init(const std::string& platformPicture);

    /// Adds the background and the logo, which the main screen shows too.
    static bool addBackdrop(engine::Node& screen, int logoZOrder);

    // The account form. Its buttons act as soon as they are touched.
    bool IsRememberPassword() const;
    void FillInNameAndPassword(const std::string& username, const std::string& password);
    void LoginBtnHandler(engine::TouchPhase phase);
    void RegisterBtnHandler(engine::TouchPhase phase);
    static void QuickBeginHandler(engine::TouchPhase phase);

private:
    bool showPlatformPicture(const std::string& picture);
    engine::Sprite* showStartPicture();
    void _initView();
};

} // namespace hall
