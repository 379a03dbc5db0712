/*
 * Fills a player's card in a fixed order: the shared card, the friend button, the city, the level
 * and last the row of items. The card's type and whether the player has a seat decide together
 * which items can be pressed. Each button ends in a callback that passes on the player's name and
 * then lets the card remove itself, so the card keeps no state of its own between clicks.
 */
#include "game/games/fish/view/PersnalInfo.h"

#include "engine/ui/ListView.h"
#include "game/commonView/profile/Location.h"
#include "game/games/fish/model/Fish_DataCenter.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/ItemBar.h"
#include "game/games/fish/view/UILayer.h"

using namespace engine;
using namespace tools::ui;

namespace {

// A cell is 82 + 24 = 106 wide, so three take 318 of the 320 and a fourth has to be scrolled to.
constexpr Size kRowSize{320, 74};
constexpr Vec2 kRowPosition{294, 100};
constexpr float kCellMargins = 24;
// The items' pictures are drawn for the larger buttons of UIUserInfoDialog.
constexpr Size kItemSize{82, 60};
// The name runs along the top of the background and the picture sits under it, so neither covers the other.
constexpr Size kIconSize{36, 36};
constexpr Size kNameSize{72, 19};
constexpr Vec2 kIconCentre{kItemSize.width / 2, 20};
// The centre is at y 60 - 11 = 49, so a name 19 high reaches down to 39.5, while the picture,
// centred at 20 and 36 high, ends at 38.
constexpr Vec2 kNameCentre{kItemSize.width / 2, kItemSize.height - 11};
constexpr Color kUnusableCount{192, 192, 192};

} // namespace

Ref<PersnalInfo> PersnalInfo::createWithInfo(const fish::S_UserInfo& info, eInfoUIType type)
{
    return profile::makeWithInfo<PersnalInfo>(info, type);
}

bool PersnalInfo::initWithInfo(const fish::S_UserInfo& info, eInfoUIType type)
{
    // This comes first because the later steps use m_root and m_info.
    if (!initCard(info, kRootTag, [this] { closeItemCallBack(); }))
        return false;
    addButtonFor(type);
    profile::setNamedText(*m_root, "cityText", profile::Location::of(info.cityId).text());
    return addLevel(fish::dataProxy().getTitleInfo(info.level)) && addItemRow(type);
}

void PersnalInfo::addButtonFor(eInfoUIType type)
{
    Button* button = nullptr;
    if (type == eInfoUIType_addFriend)
        button = addFriendButton(kAddFriendPicture, kFriendButtonPosition, 1, [this] { addFriendCallBack(); });
    else if (type == eInfoUIType_delFriend)
        button = addFriendButton(kDelFriendPicture, kFriendButtonPosition, 1, [this] { delFriendCallBack(); });
    if (button)
        button->setAnchor({0.5, 1}); // clear of the item row
}

bool PersnalInfo::addItemRow(eInfoUIType type)
{
    ListView* row = place(*m_root, ListView::create(kRowSize, Direction::Horizontal), kRowPosition);
    const bool seated = fish::dataCenter().getSeatPlayerInfo(m_info.userName) != nullptr;
    for (const fish::BarItem& item : fish::barItems()) {
        // On the player's own card only the light cannon is usable, on another's card everything
        // but that. Without a seat, nothing is.
        const bool isForOneself = item.type == enItemsType_lightCannon;
        if (!row->addChild(makeItemCell(item, seated && isForOneself == (type == eInfoUIType_self))))
            return false;
    }
    return true;
}

Ref<Node> PersnalInfo::makeItemCell(const fish::BarItem& item, bool usable)
{
    const Ref<ImageView> background = ImageView::create(item.background);
    const Ref<Button> toolBtn = Button::create(item.icon);
    const Ref<ImageView> name = ImageView::create(item.nameIcon);
    CHECK_PTR_AS("toolBtn", background && toolBtn && name, nullptr);

    const Ref<Panel> cell = Panel::create({kItemSize.width + kCellMargins, kRowSize.height});
    background->setTag(item.type);
    background->setFitted(kItemSize);
    background->setAnchor({0.5, 1});
    // Hung from the top of the cell, which is 74 high, the background ends at 14. The count sits 6
    // below that edge, so its centre is at 8 in the cell.
    place(*cell, background, {cell->width() / 2, cell->height()});
    place(*background, toolBtn, kIconCentre)->setFitted(kIconSize);
    place(*background, name, kNameCentre)->setFitted(kNameSize);
    Label* count = place(*background, makeLabel(std::to_string(item.count), 12), {kItemSize.width / 2, -6});
    count->setTag(fish::BarItem::kCountTag);

    toolBtn->onClick([this, index = item.index] { toolBtnCallBack(index); });
    toolBtn->setEnabled(usable);
    toolBtn->setGrey(!usable);
    background->setGrey(!usable);
    name->setGrey(!usable);
    count->setColor(usable ? kWhite : kUnusableCount);
    return cell;
}

void PersnalInfo::closeItemCallBack()
{
    run(act::removeSelf());
}

void PersnalInfo::addFriendCallBack()
{
    // Posted before the layer is looked up, so the request goes out even when there is no layer to
    // show the effect.
    post(app::notify::kClickAddFriend, m_info.userName);
    const fish::Fish_ViewManage* views = fish::g_fish.getViewMgr();
    fish::UILayer* fishLayer = views ? views->uiLayer() : nullptr;
    CHECK_PTR(fishLayer);
    fishLayer->addfriendEffect(app::globalData().getLoginName(), m_info.userName);
    run(act::removeSelf());
}

void PersnalInfo::delFriendCallBack()
{
    post(app::notify::kClickDelFriend, m_info.userName);
    run(act::removeSelf());
}

void PersnalInfo::toolBtnCallBack(std::size_t index)
{
    // An item that was not used leaves the card open for another choice.
    if (fish::useBarItem(index, m_info.userName))
        run(act::removeSelf());
}
