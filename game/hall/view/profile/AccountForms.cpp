/*
 * Builds three small dialogs from JSON layouts and adds their text fields in code, either offset
 * from the screen's centre or set beside a caption of the layout. The password and phone forms
 * keep the player's card and, on closing, hand it to a fresh PersnalInfo before they leave. The
 * password and mail forms send what was typed as notifications, and the mail form closes itself
 * when the success notification comes back.
 */
#include "game/hall/view/profile/AccountForms.h"

#include "engine/app/Director.h"
#include "engine/ui/LayoutReader.h"
#include "game/commonView/SceneViewManage.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/profile/FormField.h"
#include "game/hall/view/profile/PersnalInfo.h"

namespace hall {

using namespace engine;
using namespace tools::ui;

namespace {

constexpr int kFieldZ = 10;

/// The forms are centred, so their fields are placed from the screen's centre too, whatever its height.
TextField* addCenteredField(Node& form, int tag, Vec2 offset, float width = kFieldWidth)
{
    return addField(form, tag, visibleSize().center() + offset, kFieldZ, width);
}

// Starts the field 3 units to the right of its caption, since the left-middle anchor puts the
// field's left edge at the computed point. A caption centred at x 100 and 80 wide gives 100 + 40 +
// 3 = 143. Null when the caption or the field is missing.
TextField* addFieldBeside(Node& root, int captionTag, const char* captionName, int tag)
{
    const Node* caption = childOf(&root, captionTag, captionName);
    if (!caption)
        return nullptr;
    TextField* field = addField(root, tag, caption->position() + Vec2(caption->width() / 2 + 3, 0), 0);
    if (field)
        field->setAnchor({0, 0.5});
    return field;
}

// The forms call this before they remove themselves and stay when it returns false, so a failure
// does not leave the player with neither dialog.
bool returnToProfile(const S_UserInfo& info)
{
    return SceneViewManage::addDialog(PersnalInfo::createWithInfo(info), "layer", profile::kDialogZ, PersnalInfo::kTag);
}

} // namespace

// The password

Ref<ChangePassword> ChangePassword::createWithInfo(const S_UserInfo& info)
{
    return profile::makeWithInfo<ChangePassword>(info);
}

bool ChangePassword::initWithInfo(const S_UserInfo& info)
{
    m_info = info;
    const Node* root = profile::addRoot(*this, "FriendsChat/ChangePassword.json", kTag);
    if (!root)
        return false;
    profile::bindNamed(*root, "closeButton", [this] { closeItemCallBack(); });
    profile::bindNamed(*root, "confirmButton", [this] { confirmItemCallBack(); });
    // The offset counts from the screen's centre: at 960 by 640 the field lands at (516, 183).
    m_passwordBox = addCenteredField(*this, kPasswordTag, {36, -137});
    CHECK_PTR_AS("pNewPassWordBox", m_passwordBox, false);
    m_passwordBox->setPassword(true);
    return true;
}

void ChangePassword::closeItemCallBack()
{
    if (returnToProfile(m_info))
        removeFromParent();
}

// The text is read before the box is emptied. An empty password posts nothing, and the form stays
// open either way.
void ChangePassword::confirmItemCallBack()
{
    const S_ModifyPassWord change{m_passwordBox->text()};
    m_passwordBox->setText({});
    if (!change.password.empty())
        post(notify::kModifyPassword, change);
}

// The phone

Ref<BindCellPhone> BindCellPhone::createWithInfo(const S_UserInfo& info)
{
    return profile::makeWithInfo<BindCellPhone>(info);
}

bool BindCellPhone::initWithInfo(const S_UserInfo& info)
{
    m_info = info;
    const Node* root = profile::addRoot(*this, "FriendsChat/BindingCellphone.json", kTag);
    if (!root)
        return false;
    profile::bindNamed(*root, "closeButton", [this] { closeItemCallBack(); });
    profile::bindNamed(*root, "confirmButton", confirmItemCallBack);
    return addCenteredField(*this, kNumberTag, {46, -96}) && addCenteredField(*this, kCodeTag, {6, -165}, 100);
}

void BindCellPhone::closeItemCallBack()
{
    if (returnToProfile(m_info))
        run(act::removeSelf());
}

// The e-mail address

bool BindMail::init()
{
    Node* root = addChild(loadLayout("FriendsChat/bindMail.json"), 0, kRoot);
    CHECK_PTR_AS("_layout", root, false);
    auto* closeButton = childOf<Button>(root, kCloseButton, "closeBtn");
    auto* finishButton = childOf<Button>(root, kFinishButton, "bindFinishedBtn");
    m_mailBox = addFieldBeside(*root, kMailCaption, "mailAddressText", kMail);
    m_mailAgainBox = addFieldBeside(*root, kMailAgainCaption, "mailAgainInputText", kMailAgain);
    // Checked before any handler is set, since bindFinish reads both boxes without testing them.
    if (!closeButton || !finishButton || !m_mailBox || !m_mailAgainBox)
        return false;

    closeButton->onClick([this] { close(); });
    finishButton->onClick([this] { bindFinish(); });
    observe(notify::kBindMailSuccess, [this] { bindMailSuccess(); });
    return true;
}

// Both addresses go out as typed, and the form stays open until kBindMailSuccess arrives or the
// player closes it.
void BindMail::bindFinish()
{
    post(notify::kBindMail, {m_mailBox->text(), m_mailAgainBox->text()});
}

} // namespace hall
