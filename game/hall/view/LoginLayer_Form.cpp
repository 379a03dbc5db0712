// The operations of the account form, for a build that puts one on the login layer.
#include "game/hall/view/LoginLayer.h"

#include "engine/base/Settings.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextField.h"
#include "game/game_platform/StoredAccount.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/hall/view/RegisterLayer.h"
#include "game/tools/ui/ViewKit.h"

namespace hall {

using engine::EditBox;
using engine::TouchPhase;
using tools::ui::childOf;

namespace {
constexpr int kRegisterLayerZ = 40;
}

bool LoginLayer::IsRememberPassword() const
{
    const auto* box = childOf<engine::CheckBox>(childOf(this, kFormTag, "_layout"), kRememberTag, "rememberPassword");
    return box && box->isSelected();
}

void LoginLayer::FillInNameAndPassword(const std::string& username, const std::string& password)
{
    auto* nameBox = child<EditBox>(kNameBoxTag);
    CHECK_PTR(nameBox);
    auto* passwordBox = child<EditBox>(kPasswordBoxTag);
    CHECK_PTR(passwordBox);
    nameBox->setText(username);
    passwordBox->setText(password);
}

void LoginLayer::LoginBtnHandler(TouchPhase phase)
{
    if (phase != TouchPhase::Began)
        return;
    const auto* textUserName = child<EditBox>(kNameBoxTag);
    CHECK_PTR(textUserName);
    const auto* textPassword = child<EditBox>(kPasswordBoxTag);
    CHECK_PTR(textPassword);
    const UI_ClickLogin login{textUserName->text(), textPassword->text()};

    const bool remember = IsRememberPassword();
    stored_account::setLoginName(login.username);
    engine::settings().setBool("isrememberpassword", remember);
    stored_account::setPassword(remember ? login.password : "");

    const S_Hall_String_Info& texts = dataProxy().getStringInfo();
    if (login.username.empty())
        views().PopupPromptBox(texts.enterusername);
    else if (login.password.empty())
        views().PopupPromptBox(texts.enterpassword);
    else
        engine::post(notify::kLoginServer, login);
}

void LoginLayer::RegisterBtnHandler(TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        CHECK_PTR_AS("RegLayer", addChild(RegisterLayer::create(), kRegisterLayerZ, kRegisterLayerTag));
}

void LoginLayer::QuickBeginHandler(TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        engine::post(notify::kClickQuickLogin);
}

} // namespace hall
