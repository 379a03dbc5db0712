#include "game/hall/view/UIRankingList.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "game/app/App.h"
#include "game/commonView/ScreenKit.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/module/shopmall/ShopKit.h"
#include "game/tools/Format.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/Numbers.h"
#include "game/tools/ui/ViewKit.h"

namespace {

using namespace engine;
using namespace shop_kit;
using namespace tools::ui;
using hall::dataProxy;
using tools::clampToInt;

enum Tag { kGoldText = 10, kVoucherText = 11, kPhoneCardText = 12, kClose = 20, kCoinsTab = 21, kPhoneCardTab = 22 };
enum RowTag { kHeadBox = 27, kSex = 28, kCurrency = 29, kName = 30, kNumber = 31, kShopButton = 32 };

constexpr int kNotRanked = -1;
constexpr int kCrowns = 3;
constexpr int kFemale = 1;
constexpr Color kPhoneFareColor{36, 32, 32};

hall::RankedPlayer ownRecord()
{
    return {dataProxy().getUserName(), dataProxy().getNickName(),
            clampToInt(dataProxy().getPropNum(enPropNumType_portrait)),
            clampToInt(dataProxy().getPropNum(enPropNumType_sex))};
}

Ref<Node> rankMarker(int index)
{
    if (index == kNotRanked)
        return Sprite::create("module/RankingList/weishangbang.png");
    if (index < kCrowns)
        return Sprite::create(tools::formatText("module/RankingList/huangguan%d.png", index + 1));
    return CharMapLabel::create(std::to_string(index + 1), "module/common/juneishuzi4.png", {31, 38}, '0');
}

void openShopMall()
{
    post(hall::notify::kOpenShopmall);
}

/// What the rows of both rankings show. False when the row's layout lacks a part.
bool showPlayer(Node& row, int index, const hall::RankedPlayer& player, const std::string& number)
{
    place(row, rankMarker(index), {72, row.height() / 2});
    Node* headBox = childOf(&row, kHeadBox, "userHeadBox");
    if (!headBox)
        return false;
    if (const app::S_Icon_Info* icon = app::globalData().getIconInfo(player.portrait_id))
        place(*headBox, Sprite::create(icon->icon_path), headBox->size().center(), -1);
    if (!setText(&row, kName, "userNameText", player.nickname) || !setText(&row, kNumber, "numText", number))
        return false;

    onClick(row.child<Button>(kShopButton), openShopMall);
    if (auto* sex = childOf<ImageView>(&row, kSex, "sex"); sex && player.sex == kFemale)
        sex->setPicture("module/common/nv.png");
    return true;
}

} // namespace

bool UIRankingList::init()
{
    m_layout = addCenteredLayout(*this, "module/RankingList.json");
    if (!bindButton(m_layout, kClose, "closeBtn", [this] { close(); }) ||
        !bindButton(m_layout, kCoinsTab, "coinsRanking", click_updateCoinsRanking) ||
        !setText(m_layout, kGoldText, "coinsText", std::to_string(dataProxy().getPropNum(enPropNumType_gold))))
        return false;
    m_layout->setTag(kLayoutTag);
    onClick(m_layout->child<Button>(kPhoneCardTab), click_updatePhoneCardRanking);
    setOptionalText(*m_layout, kVoucherText, dataProxy().getPropNum(enPropNumType_voucher));
    setOptionalText(*m_layout, kPhoneCardText, dataProxy().getPropNum(enPropNumType_phoneCard));

    click_updateCoinsRanking();
    tools::ShowActionUI(m_layout, 0.9f);
    return true;
}

void UIRankingList::close()
{
    run(act::removeSelf());
}

void UIRankingList::click_updateCoinsRanking()
{
    post(hall::notify::kUpdateCoinsRanking);
}

void UIRankingList::click_updatePhoneCardRanking()
{
    post(hall::notify::kUpdatePhoneCardRanking);
}

template <class Row>
void UIRankingList::showRanking(int tab, const Row& own, const std::vector<Row>& rows,
                                void (*fill)(Node&, int, const Row&))
{
    auto* list = childOf<ListView>(m_layout, kListTag, "rankingList");
    if (!list || !screen_kit::selectTab(m_layout, m_selectedTab, tab, "newBtn"))
        return;
    m_selectedTab = tab;
    list->removeAllChildren();

    const auto ranked =
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.username == own.username; });
    Node* selfItem = list->addChild(loadLayout("module/MyRankingItem.json"));
    CHECK_PTR(selfItem);
    fill(*selfItem, ranked == rows.end() ? kNotRanked : static_cast<int>(ranked - rows.begin()), own);
    for (int index = 0; index < std::ssize(rows); ++index) {
        Node* otherItem = list->addChild(loadLayout("module/RankingItem.json"));
        CHECK_PTR(otherItem);
        fill(*otherItem, index, rows[index]);
    }
    list->jumpToStart();
}

void UIRankingList::updateCoinsRanking(const hall::S_CoinsRanking& ranking)
{
    const auto gold = static_cast<std::uint64_t>(dataProxy().getPropNum(enPropNumType_gold));
    showRanking(kCoinsTab, {ownRecord(), gold}, ranking, setCoinRankingItemValue);
}

void UIRankingList::updatePhoneCardRanking(const hall::S_PhoneCardRanking& ranking)
{
    const int cards = clampToInt(dataProxy().getPropNum(enPropNumType_phoneCard));
    showRanking(kPhoneCardTab, {ownRecord(), cards, ranking.rmb}, ranking.rows, setPhoneCardRankingItemValue);
}

void UIRankingList::setCoinRankingItemValue(Node& row, int index, const hall::S_CoinsRankingInfo& player)
{
    showPlayer(row, index, player, std::to_string(player.gold));
}

void UIRankingList::setPhoneCardRankingItemValue(Node& row, int index, const hall::S_PhoneCardRankingInfo& player)
{
    if (!showPlayer(row, index, player, std::to_string(player.num)))
        return;
    auto* phoneCardBg = row.child<ImageView>(kCurrency);
    CHECK_PTR(phoneCardBg);
    const app::S_Items_Info* itemConfig = app::globalData().getItemInfo(enItemsType_phoneCard);
    CHECK_PTR(itemConfig);
    phoneCardBg->setPicture(itemConfig->icon);

    Node& number = *row.child(kNumber);
    number.setPosition(number.position() + Vec2(10, 0));
    const std::string fare = tools::formatText(dataProxy().getStringInfo().duiHuangHuaFei, player.rmb);
    pin(row, Label::create(fare, 20), kLeftMiddle, rightOf(number, 4))->setColor(kPhoneFareColor);
}
