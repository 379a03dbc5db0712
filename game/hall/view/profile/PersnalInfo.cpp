/*
 * Lets the player edit a working copy of the card, m_info, while m_initialInfo keeps the card as
 * it was opened. The portrait, gender and home handlers write their choice to m_info and redraw it
 * at once; the nickname stays in its text box until closing. closeItemCallBack then compares the
 * two copies and announces the values if they differ. The pop-ups for portraits, provinces and
 * cities are children of m_root, found again by tag, and the account forms take the dialog's place
 * in the scene.
 */
#include "game/hall/view/profile/PersnalInfo.h"

#include "engine/ui/LayoutReader.h"
#include "game/app/App.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/hall/view/profile/AccountForms.h"
#include "game/hall/view/profile/FormField.h"

namespace hall {

using namespace engine;
using namespace tools::ui;
using profile::bindNamed;

namespace {

constexpr int kPopUpZ = 5;

void addPickerItem(Node& list, int tag, const std::string& name, std::function<void()> action)
{
    Panel* item = list.addChild(loadLayout("FriendsChat/locationItem.json"), 0, tag);
    CHECK_PTR(item);
    profile::setNamedText(*item, "Label_1", name);
    item->onClick(std::move(action));
}

} // namespace

Ref<PersnalInfo> PersnalInfo::createWithInfo(const S_UserInfo& info)
{
    return profile::makeWithInfo<PersnalInfo>(info);
}

// m_info and m_root must be set first, because the later steps read the card and look up their
// widgets there. The level and title come last and decide the result.
bool PersnalInfo::initWithInfo(const S_UserInfo& info)
{
    m_info = m_initialInfo = info;
    m_root = profile::addRoot(*this, "FriendsChat/PersonalInfo.json", kRoot);
    if (!m_root)
        return false;
    m_nickNameBox = addField(*m_root, kNickName, {466, 318}, 1);
    CHECK_PTR_AS("pNickNameBox", m_nickNameBox, false);
    m_nickNameBox->setText(info.nickName);

    m_head = m_root->find<ImageView>("iconImg");
    profile::showCard(*m_root, info);
    bindNamed(*m_root, "closeButton", [this] { closeItemCallBack(); });
    bindNamed(*m_root, "iconButton", [this] { iconBoxBtnCallBack(); });
    initAccountButtons();
    initGender();
    initLocation();
    return profile::addLevelAndTitle(*m_root, m_head, info.level, dataProxy().getTitleInfo(info.level));
}

// Leaving

void PersnalInfo::initAccountButtons()
{
    bindNamed(*m_root, "changePasswordButton", [this] { changePaswordItemCallBack(); });
    Button* mailButton = bindNamed(*m_root, "bindMailBtn", [this] { bindMailCallBack(); });
    // A bound address gives the button another picture and disables it, so the mail form cannot be
    // opened from here again.
    if (mailButton && !m_info.mail.empty()) {
        mailButton->setPictures("FriendsChat/maiBineded.png");
        mailButton->setEnabled(false);
    }
}

void PersnalInfo::closeItemCallBack()
{
    m_info.nickName = m_nickNameBox->text();
    if (isInfoChanged())
        profile::announceChange({m_info.nickName, m_info.portraitId, m_info.sex, m_info.cityId});
    removeFromParent();
}

// Compares values, not edits: a portrait changed from 3 to 5 and back to 3 counts as unchanged.
// Another editable field would have to be added here and to the announced values.
bool PersnalInfo::isInfoChanged() const
{
    return m_info.nickName != m_initialInfo.nickName || m_info.portraitId != m_initialInfo.portraitId ||
           m_info.sex != m_initialInfo.sex || m_info.cityId != m_initialInfo.cityId;
}

void PersnalInfo::changePaswordItemCallBack()
{
    giveWayTo(ChangePassword::createWithInfo(m_info), "layer", ChangePassword::kTag);
}

void PersnalInfo::bindingPhoneItemCallBack()
{
    giveWayTo(BindCellPhone::createWithInfo(m_info), "layer", BindCellPhone::kTag);
}

void PersnalInfo::bindMailCallBack()
{
    giveWayTo(BindMail::create(), "mailLayer", {});
}

// The dialog leaves only once the form has been added; if addDialog fails, it stays open.
void PersnalInfo::giveWayTo(const Ref<Node>& form, const char* name, std::optional<int> tag)
{
    if (SceneViewManage::addDialog(form, name, profile::kDialogZ, tag))
        removeFromParent();
}

// The portrait

void PersnalInfo::iconBoxBtnCallBack()
{
    Node* box = place(*m_root, ColorLayer::create({255, 255, 255, 200}, {281, 212}), {292, 142}, kPopUpZ);
    box->setTag(profile::kIconBoxTag);
    // The box listens, not the dialog, whose widgets would take the touch first.
    const auto began = [this](const Touch& touch) {
        onTouchBegan(touch);
        // Declining the touch, with swallowing off, lets it go on to the icon buttons inside the
        // box.
        return false;
    };
    box->addTouchListener({.began = began, .swallows = false});

    const Node* iconsBox = box->addChild(loadLayout("FriendsChat/IconBox.json"));
    CHECK_PTR(iconsBox);
    profile::forEachIconButton(*iconsBox, [this](Button& button, int portraitId) {
        button.onClick([this, portraitId] { iconBtnCallBack(portraitId); });
        auto* image = button.find<ImageView>("iconImg");
        if (profile::showPortrait(image, portraitId))
            image->setScale(0.5f);
    });
}

void PersnalInfo::iconBtnCallBack(int portraitId)
{
    profile::showPortrait(m_head, portraitId);
    m_info.portraitId = portraitId;
    m_root->removeChild(profile::kIconBoxTag);
}

void PersnalInfo::onTouchBegan(const Touch& touch)
{
    Node* box = m_root->child(profile::kIconBoxTag);
    if (box && !box->containsWorldPoint(touch.position))
        box->removeFromParent();
}

// The gender

void PersnalInfo::initGender()
{
    const Button* male = bindNamed(*m_root, "genderButton_0", [this] { genderBtn1CallBack(); });
    auto* female = m_root->find<Button>("genderButton_1");
    if (female) {
        female->onTouch([this](TouchPhase phase) {
            if (phase == TouchPhase::Began)
                genderBtn2CallBack();
        });
    }
    // Sex 0 is the male button and any other value the female one. Without the chosen button there
    // is no mark, and chooseSex then changes only m_info.
    if (const Button* chosen = m_info.sex != 0 ? female : male)
        profile::addGenderMark(*m_root, chosen->position(), kPopUpZ);
}

void PersnalInfo::chooseSex(int sex)
{
    m_info.sex = sex;
    if (Node* mark = m_root->child(profile::kGenderMarkTag))
        mark->setPosition(m_root->find(sex != 0 ? "genderButton_1" : "genderButton_0")->position());
}

// The home

void PersnalInfo::initLocation()
{
    // The buttons are found by name here and by tag afterwards, so the tags must be set before
    // showLocation looks for them.
    const auto bind = [this](const char* name, Tag tag) {
        if (Button* button = bindNamed(*m_root, name, [this, tag] { selLocationBtnCallBack(tag); }))
            button->setTag(tag);
    };
    bind("selectProvinceButton", kProvinceButton);
    bind("selectCityButton", kCityButton);
    m_location = profile::Location::of(m_info.cityId);
    showLocation();
}

// Works as a toggle. It notes whether the wanted picker was open before it removes both, so a
// second press on the same button only closes, while a press on the other button swaps the
// pickers.
void PersnalInfo::selLocationBtnCallBack(Tag buttonTag)
{
    const Tag pickerTag = buttonTag == kCityButton ? kCityPicker : kProvincePicker;
    const bool wasOpen = m_root->child(pickerTag) != nullptr;
    m_root->removeChild(kProvincePicker);
    m_root->removeChild(kCityPicker);
    if (wasOpen)
        return;

    const Node* button = childOf(m_root, buttonTag, "pButton");
    Node* picker = button ? m_root->addChild(loadLayout("FriendsChat/LocationBg.json"), kPopUpZ, pickerTag) : nullptr;
    Node* list = namedIn(picker, "ListView_1");
    if (!list)
        return;
    picker->setAnchor({0.5, 1});
    // The anchor is the picker's top middle, so it hangs from the button's lower edge: a button
    // centred at y 300 and 40 high puts the picker's top at 280.
    picker->setPosition(button->position() - Vec2(0, button->height() / 2));

    if (pickerTag == kCityPicker) {
        int tag = kFirstCity;
        // Lists the cities of the province in m_location, tagged 20000, 20001 and so on. Each
        // handler keeps its own copy of the code, not a reference to the city's record.
        for (const app::S_CityCode_Info& city : m_location.cities())
            addPickerItem(*list, tag++, city.cityname, [this, code = city.citycode] { cityItemCallBack(code); });
    } else {
        int tag = kFirstProvince;
        for (const app::S_ProvinceCode_Info& province : app::globalData().m_provinces)
            addPickerItem(*list, tag++, province.name, [this, code = province.code] { provinceItemCallBack(code); });
    }
}

// The old city does not belong to the new province, so the first city of the new one is taken. A
// province without cities keeps the default cityCode of Location.
void PersnalInfo::provinceItemCallBack(int provinceCode)
{
    profile::Location location{provinceCode};
    if (!location.cities().empty())
        location.cityCode = location.cities().front().citycode;
    chooseLocation(location);
    m_root->removeChild(kProvincePicker);
}

void PersnalInfo::cityItemCallBack(int cityCode)
{
    chooseLocation({m_location.provinceCode, cityCode});
    m_root->removeChild(kCityPicker);
}

// Keeps m_location, m_info.cityId and the button titles in step; showLocation comes last because
// it reads m_location.
void PersnalInfo::chooseLocation(profile::Location location)
{
    m_location = location;
    m_info.cityId = location.cityId();
    showLocation();
}

// A code that finds no province or city leaves that button's title as it was. For kNoCity the
// title is blanked, or the previous city would stay on show.
void PersnalInfo::showLocation()
{
    const auto setTitle = [this](Tag buttonTag, std::string_view title) {
        if (auto* button = m_root->child<Button>(buttonTag))
            button->setTitle(title);
    };
    if (const app::S_ProvinceCode_Info* province = m_location.province())
        setTitle(kProvinceButton, province->name);
    if (m_location.cityCode == profile::Location::kNoCity)
        setTitle(kCityButton, " ");
    else if (const app::S_CityCode_Info* city = m_location.city())
        setTitle(kCityButton, city->cityname);
}

} // namespace hall
