#include "game/commonView/UIUserInfoDialog.h"

#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextField.h"
#include "game/app/App.h"
#include "game/commonView/profile/Location.h"
#include "game/commonView/profile/PlayerCard.h"
#include "game/games/fish/view/ItemBar.h"
#include "game/tools/Format.h"
#include "game/tools/NodeFunc.h"

using namespace engine;
using namespace tools::ui;

namespace {

constexpr float kPopInScale = 0.9f;
constexpr int kMaxNickNameLength = 18;
constexpr int kNickNameZ = 10;
constexpr int kIconBoxZ = 20;

} // namespace

Ref<UIUserInfoDialog> UIUserInfoDialog::createWithInfo(const UI_UserInfo& info, enOpenReason reason)
{
    return profile::makeWithInfo<UIUserInfoDialog>(info, reason);
}

bool UIUserInfoDialog::initWithInfo(const UI_UserInfo& info, enOpenReason reason)
{
    m_info = m_oldInfo = info;
    addChild(tools::CreateGreyBgSprite());
    m_root = profile::addRoot(*this, "module/UIUserInfoPanel.json", kRoot);
    CHECK_PTR_AS("_layout", m_root, false);

    if (!bindButton(m_root, kCloseButton, "closeBtn", [this] { closeItemCallBack(); }) || !initPerson() ||
        !allowEditing(reason == enOpenReason_HallSelf) || !initStanding() || !initTableActions(reason) ||
        !setText(m_root, kAddress, "mylocalAddress", profile::Location::of(info.m_cityId).text()))
        return false;
    tools::ShowActionUI(m_root, kPopInScale);
    return true;
}

// Building

bool UIUserInfoDialog::initPerson()
{
    m_userButton = childOf<Button>(m_root, kUserButton, "userBtn");
    const Node* caption = childOf(m_root, kNickNameCaption, "nickNameDesc");
    m_maleButton = bindButton(m_root, kMaleButton, "nanBtn", [this] { click_nan(); });
    m_femaleButton = bindButton(m_root, kFemaleButton, "nvBtn", [this] { click_nv(); });
    if (!m_userButton || !caption || !m_maleButton || !m_femaleButton ||
        !setText(m_root, kUserName, "userName", m_info.m_userName))
        return false;

    m_nickNameBox = place(*m_root, EditBox::create({216, 38}, "module/common/zitidiban.png", 22),
                          caption->position() + Vec2(caption->width() / 2 + 12, 0), kNickNameZ);
    CHECK_PTR_AS("nickName", m_nickNameBox, false);
    m_nickNameBox->setTag(kNickName);
    m_nickNameBox->setAnchor({0, 0.5});
    m_nickNameBox->setText(m_info.m_nickName);
    m_nickNameBox->setMaxLength(kMaxNickNameLength);

    showHead();
    showSex();
    return true;
}

bool UIUserInfoDialog::allowEditing(bool allowed)
{
    if (allowed) {
        onClick(m_userButton, [this] { iconBoxBtnCallBack(); });
        return true;
    }
    Node* userNameDesc = m_root->child(kUserNameCaption);
    CHECK_PTR(userNameDesc, false);
    for (Node* ownOnly : {userNameDesc, m_root->child(kUserName), m_root->find("editMarks")}) {
        if (ownOnly)
            ownOnly->setVisible(false);
    }
    m_nickNameBox->setEnabled(false);
    m_maleButton->setEnabled(false);
    m_femaleButton->setEnabled(false);
    return true;
}

void UIUserInfoDialog::showHead()
{
    const Ref<ImageView> userIcon = ImageView::create();
    if (!profile::showPortrait(userIcon.get(), m_info.m_portraitId)) {
        LOG_ERROR("No find userIcon");
        return;
    }
    userIcon->setTag(kHeadImage);
    place(*m_userButton, userIcon, m_userButton->size().center(), -1);
}

void UIUserInfoDialog::showSex()
{
    const auto show = [this](Button& button, int markTag, bool chosen) {
        const char* picture = chosen ? "module/common/bg1.png" : "module/common/bg2.png";
        button.setPictures(picture, picture);
        if (Node* mark = m_root->child(markTag))
            mark->setVisible(chosen);
    };
    show(*m_maleButton, kMaleMark, m_info.m_sex == 0);
    show(*m_femaleButton, kFemaleMark, m_info.m_sex != 0);
}

bool UIUserInfoDialog::initStanding()
{
    const app::GlobalData& viewer = app::globalData();
    const std::pair<int, std::int64_t> amounts[] = {
        {kGold, m_info.m_gold},
        {kVouchers, m_info.m_voucherNum},
        {kPhoneCards, m_info.m_phoneCardNum},
        {kMyGold, viewer.getPropNum(enPropNumType_gold)},
        {kMyVouchers, viewer.getPropNum(enPropNumType_voucher)},
        {kMyPhoneCards, viewer.getPropNum(enPropNumType_phoneCard)},
    };
    for (const auto& [tag, amount] : amounts) {
        if (auto* label = m_root->child<Label>(tag))
            label->setText(std::to_string(amount));
    }

    const int gathered = m_info.m_curLevelExp;
    const int needed = m_info.m_levelNeedExp;
    auto* progressBar = m_root->child<LoadingBar>(kExpBar);
    CHECK_PTR(progressBar, false);
    progressBar->setPercent(needed == 0 ? 0 : static_cast<float>(100.0 * gathered / needed));

    return bindButton(m_root, kAddCoinButton, "addCoinBtn", open_shopmall) &&
           setText(m_root, kExpText, "expText", tools::formatText("%d / %d", gathered, needed)) &&
           profile::addLevelAndTitle(*m_root, m_userButton, m_info.m_level, viewer.getTitleInfo(m_info.m_level));
}

bool UIUserInfoDialog::initTableActions(enOpenReason reason)
{
    Node* itemsPanel = m_root->child(kItemsPanel);
    CHECK_TRUE(itemsPanel, false);
    itemsPanel->setVisible(reason == enOpenReason_GameFriend || reason == enOpenReason_GameOther);
    if (itemsPanel->isVisible())
        addItemButtons(*itemsPanel);

    auto* addFriend = childOf<Button>(m_root, kAddFriendButton, "AddFriendBtn");
    auto* delFriend = childOf<Button>(m_root, kDelFriendButton, "DelFriendBtn");
    if (!addFriend || !delFriend)
        return false;
    addFriend->onClick([this] { confirmAddFriendCallBack(); });
    addFriend->setVisible(reason == enOpenReason_GameOther);
    delFriend->onClick([this] { confirmItemCallBack(); });
    delFriend->setVisible(reason == enOpenReason_GameFriend);
    return true;
}

void UIUserInfoDialog::addItemButtons(Node& itemsPanel)
{
    constexpr float kGap = 10;
    for (const fish::BarItem& item : fish::barItems()) {
        Button* button = itemsPanel.addChild(Button::create(item.background));
        if (!button)
            continue;
        const Size size = button->size();
        button->setPosition(size.center() + Vec2(static_cast<float>(item.index) * (size.width + kGap), 0));
        onClick(button, [this, index = item.index] { toolBtnCallBack(index); });

        Sprite* name = place(*button, Sprite::create(item.nameIcon), {5, size.height - 5});
        if (!name)
            continue;
        name->setAnchor({0, 1});

        Label* count = place(*button, Label::create(tools::formatText("x%d", item.count), 25), {size.width - 10, 8});
        count->setTag(fish::BarItem::kCountTag);
        count->setAnchor({1, 0});
        count->setColor(kBlack);
        count->setMaxWidth(size.width / 2);
    }
}

// Editing

void UIUserInfoDialog::closeItemCallBack()
{
    m_info.m_nickName = m_nickNameBox->text();
    if (isInfoChanged())
        profile::announceChange({m_info.m_nickName, m_info.m_portraitId, m_info.m_sex, m_info.m_cityId});
    run(act::removeSelf());
}

bool UIUserInfoDialog::isInfoChanged()
{
    if (m_info.m_nickName.empty())
        m_info.m_nickName = m_oldInfo.m_nickName;
    return m_info.m_nickName != m_oldInfo.m_nickName || m_info.m_portraitId != m_oldInfo.m_portraitId ||
           m_info.m_sex != m_oldInfo.m_sex || m_info.m_cityId != m_oldInfo.m_cityId;
}

void UIUserInfoDialog::click_nan()
{
    m_info.m_sex = 0;
    showSex();
}

void UIUserInfoDialog::click_nv()
{
    m_info.m_sex = 1;
    showSex();
}

void UIUserInfoDialog::iconBoxBtnCallBack()
{
    if (m_root->child(profile::kIconBoxTag))
        return;
    Node* box = place(*m_root, ColorLayer::create({69, 76, 84, 221}, {560, 440}), {420, 135}, kIconBoxZ);
    box->setTag(profile::kIconBoxTag);

    const Node* iconsBox = box->addChild(loadLayout("module/UIUserHeadIconSelect.json"));
    CHECK_PTR(iconsBox);
    profile::forEachIconButton(*iconsBox, [this](Button& button, int portraitId) {
        onClick(&button, [this, portraitId] { iconBtnCallBack(portraitId); });
        ImageView* image = place(button, ImageView::create(), button.size().center(), -1);
        image->setName("iconImg");
        profile::showPortrait(image, portraitId);
    });
}

void UIUserInfoDialog::iconBtnCallBack(int portraitId)
{
    auto* iconImg = m_userButton->child<ImageView>(kHeadImage);
    CHECK_PTR(iconImg);
    profile::showPortrait(iconImg, portraitId);
    m_info.m_portraitId = portraitId;
    m_root->removeChild(profile::kIconBoxTag);
}

// Commands

void UIUserInfoDialog::open_shopmall()
{
    post(app::notify::kOpenShopmall);
}

void UIUserInfoDialog::toolBtnCallBack(std::size_t index)
{
    if (fish::useBarItem(index, m_info.m_userName))
        run(act::removeSelf());
}

void UIUserInfoDialog::confirmAddFriendCallBack()
{
    post(app::notify::kClickAddFriend, m_info.m_userName);
    removeFromParent();
}

void UIUserInfoDialog::confirmItemCallBack()
{
    post(app::notify::kClickDelFriend, m_info.m_userName);
    run(act::removeSelf());
}
