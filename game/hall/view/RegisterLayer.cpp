#include "game/hall/view/RegisterLayer.h"

#include "engine/ui/TextField.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/hall/view/LoginLayer.h"
#include "game/tools/ui/ViewKit.h"

namespace hall {

using namespace engine;
using tools::ui::place;

namespace {

constexpr float kBackgroundY = 135;
/// The background's height is split in six: the buttons stand on the lowest line, the boxes just above the others.
constexpr int kLines = 6;
constexpr float kBoxRise = 15;
constexpr Size kBoxSize{240, 35};
constexpr float kFontSize = 22;
constexpr int kLongestName = 32;
constexpr int kLongestPassword = 12;
constexpr int kWidgetZ = 10;

} // namespace

bool RegisterLayer::init()
{
    auto* bgBox = addChild(Sprite::create("tools/RegisterBg.png"), 0, kBackground);
    CHECK_PTR(bgBox, false);
    bgBox->setPosition(width() / 2, kBackgroundY);
    return addBoxes(*bgBox) && addButtons(*bgBox);
}

bool RegisterLayer::addBoxes(Node& background)
{
    const S_Hall_String_Info& texts = dataProxy().getStringInfo();
    const struct {
        const char* name;
        const std::string& placeholder;
        bool isPassword;
    } fields[] = {{"pUserNameBox", texts.EnterUsername, false},
                  {"pNickNameBox", texts.EnterNickname, false},
                  {"pPasswordBox", texts.EnterPassword, true},
                  {"pAgainPasswordBox", texts.AgainPassword, true}};

    for (int i = 0; i < std::ssize(fields); ++i) {
        auto* box =
            background.addChild(EditBox::create(kBoxSize, "tools/textbox.png", kFontSize), kWidgetZ, kNameBox + i);
        CHECK_PTR_AS(fields[i].name, box, false);
        box->setPosition(background.width() / 2, background.height() / kLines * (kLines - 1 - i) + kBoxRise);
        box->setPlaceholder(fields[i].placeholder);
        box->setPassword(fields[i].isPassword);
        box->setMaxLength(fields[i].isPassword ? kLongestPassword : kLongestName);
        m_boxes[i] = box;
    }
    return true;
}

bool RegisterLayer::addButtons(Node& background)
{
    const Ref<Button> cancelBtn = Button::create("tools/regcancelbtn.png");
    CHECK_PTR(cancelBtn, false);
    const Ref<Button> okBtn = Button::create("tools/regokbtn.png");
    CHECK_PTR(okBtn, false);

    const Vec2 between(background.width() / 2, background.height() / kLines);
    const Vec2 apart(cancelBtn->width() / 2, 0);
    place(background, cancelBtn, between - apart, kWidgetZ)->onClick([this] { RegisterCancelBtnHandler(); });
    place(background, okBtn, between + apart, kWidgetZ)->onClick([this] { RegisterOkBtnHandler(); });
    return true;
}

void RegisterLayer::RegisterOkBtnHandler() const
{
    const UI_ClickRegister form{m_boxes[0]->text(), m_boxes[1]->text(), m_boxes[2]->text(), m_boxes[3]->text()};
    post(notify::kRegisterUser, form);

    auto* loginLayer = dynamic_cast<LoginLayer*>(views().GetLoginLayer(enLoginLayerType_login));
    CHECK_PTR(loginLayer);
    loginLayer->FillInNameAndPassword(form.username, form.password);
}

} // namespace hall
