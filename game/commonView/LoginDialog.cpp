#include "game/commonView/LoginDialog.h"

#include "engine/ui/Menu.h"
#include "engine/ui/TextField.h"
#include "game/app/App.h"
#include "game/app/Device.h"
#include "game/app/Notifications.h"
#include "game/tools/ui/ViewKit.h"

using namespace engine;
using namespace tools::ui;

namespace {

constexpr Size kBoxSize{217, 35};
constexpr float kBoxFontSize = 22;
constexpr float kCaptionGap = 5;
constexpr int kBoxZ = 10;

constexpr Vec2 kFindPasswordAt{526, 152};
constexpr Vec2 kOnlineServiceAt{526, 112};
constexpr float kLinkFontSize = 18;
constexpr Color kLinkColor{0, 0, 255};

EditBox* addBoxBeside(Node& root, int captionTag, int tag, const char* name)
{
    const Node* caption = childOf(&root, captionTag, name);
    if (!caption)
        return nullptr;
    EditBox* box = root.addChild(EditBox::create(kBoxSize, "tools/textbox.png", kBoxFontSize), kBoxZ, tag);
    CHECK_PTR_AS(name, box, nullptr);
    box->setAnchor({0, 0.5});
    box->setPosition(caption->position() + Vec2(caption->width() / 2 + kCaptionGap, 0));
    return box;
}

Ref<MenuItem> makeLink(const std::string& text, Vec2 position, void (*action)())
{
    const auto activate = [action](MenuItem&) { action(); };
    Ref<MenuItem> link = MenuItem::createText(text, activate, kLinkFontSize);
    link->setColor(kLinkColor);
    link->setPosition(position);
    return link;
}

} // namespace

bool LoginDialog::init()
{
    Panel* root = addCenteredLayout(*this, "dialog/LoginDialog.json");
    if (!bindButton(root, kClose, "closeBtn", [this] { run(act::removeSelf()); }) ||
        !bindButton(root, kLogin, "loginBtn", [this] { Login(); }))
        return false;
    root->setTag(kRoot);

    m_nameBox = addBoxBeside(*root, kNameCaption, kNameBox, "userNameEditBox");
    m_passwordBox = addBoxBeside(*root, kPasswordCaption, kPasswordBox, "passwordEditBox");
    if (!m_nameBox || !m_passwordBox)
        return false;
    m_passwordBox->setPassword(true);

    const app::globalStringConfig& texts = app::globalData().m_stringConfig;
    place(*root,
          Menu::create({makeLink(texts.findPassword, kFindPasswordAt, findPassword),
                        makeLink(texts.onlineService, kOnlineServiceAt, OnlineService)}),
          {});
    return true;
}

void LoginDialog::Login() const
{
    post(app::notify::kChangeUserLogin, {m_nameBox->text(), m_passwordBox->text()});
}

void LoginDialog::findPassword()
{
    app::device().openFishHallWeb(app::globalData().m_globalConfig.findPasswordUrl, "findPassword");
}

void LoginDialog::OnlineService()
{
    post(app::notify::kOpenOnlineService);
}
