#include "game/hall/view/RoomHallLayer.h"

#include "engine/app/Director.h"
#include "engine/scene/CharMapLabel.h"
#include "engine/scene/Particles.h"
#include "game/commonView/ScreenKit.h"
#include "game/hall/HallNotifications.h"
#include "game/hall/view/Hall_ViewManage.h"
#include "game/tools/Format.h"
#include "game/tools/ui/ViewKit.h"

namespace hall {

namespace {

using namespace tools::ui;

constexpr int kLayout = 10;
constexpr int kNoticeBar = 250;
constexpr int kBackButton = 220;
constexpr int kRankingButton = 259;

constexpr int kCardCount = 4;
constexpr int kFirstCard = 211;
constexpr int kRoomInfo = 50;  // in a card
constexpr int kMultiple = 100; // in the room info
constexpr int kCoinRange = 101;

constexpr int kEffectsZ = 101;

std::string coinRange(const _Room_Info& room)
{
    if (room.maxCoins == _Room_Info::kNoMaximum)
        return tools::formatText("%dk-...", room.minCoins / 1000);
    return tools::formatText("%dk-%dk", room.minCoins / 1000, room.maxCoins / 1000);
}

template <class T>
T* partOfCard(const engine::Node& parent, int tag, const char* name)
{
    T* part = parent.child<T>(tag);
    if (!part)
        LOG_ERROR("%s nullptr!!! tag:%d", name, tag);
    return part;
}

} // namespace

const HallScreen::Plan RoomHallLayer::kPlan{
    .playerBar = {kLayout, "_layout"},
    .userButton = 200,
    .portrait = 30,
    .nickname = 203,
    .gold = {202, "coinNum"},
    .addCoinButton = 201,
    .freeCoinsButton = 204,
    .shopButton = 205,
    .signinButton = 206,
    .settingsButton = 210,
    .messageBar = {kLayout, "_layout"},
    .messageButton = 207,
    .unreadMark = {234, "msgStatus"},
    .dropDown = 115,
    .dropDownArrow = 113,
    .music = "sounds/RoomBackMusic.mp3",
};

RoomHallLayer::RoomHallLayer() : HallScreen(kPlan) {}

bool RoomHallLayer::init()
{
    auto* bg = addChild(engine::Sprite::create("hall/scene/roomHallBg.png"));
    CHECK_PTR(bg, false);
    tools::ui::coverScreen(*bg);

    engine::Panel* layout = addCenteredLayout(*this, "hall/RoomHall.json");
    if (!layout)
        return false;
    layout->setTag(kLayout);
    const bool complete = showRooms(*layout) && initBars(*layout, *layout) &&
                          bindButton(layout, kBackButton, "backBtn", click_back) &&
                          bindButton(layout, kRankingButton, "RankingBtn", open_RankingList);
    if (!complete)
        return false;

    screen_kit::addNoticeBar(*this, {width() / 2, height() * 9 / 12 - 3}, kNoticeBar);
    addBubbles(kEffectsZ);
    startBackMusic();
    return true;
}

bool RoomHallLayer::showRooms(engine::Node& layout)
{
    const std::vector<_Room_Info>& rooms = dataProxy().getRoomsInfo().rooms;
    engine::Button* card = nullptr;
    for (int i = 0; i < kCardCount; ++i) {
        const int tag = kFirstCard + i;
        card = bindButton(&layout, tag, tools::formatText("room%dBtn", i + 1).c_str(), [tag] { click_enterRoom(tag); });
        if (!card)
            return false;
        showRoom(*card, i < std::ssize(rooms) ? &rooms[i] : nullptr);
    }
    // The last card, that of the richest room, shimmers.
    place(*this, engine::Particles::create("tools/effect/shanguang.plist"), card->position(), kEffectsZ);
    return true;
}

void RoomHallLayer::showRoom(engine::Node& card, const _Room_Info* room)
{
    auto* info = partOfCard<engine::Button>(card, kRoomInfo, "roomInfo");
    if (!info)
        return;
    info->setVisible(room != nullptr);
    if (!room)
        return;
    onClick(info, [tag = card.tag()] { clickRoomInfo_enterRoom(tag); });
    if (auto* multiple = partOfCard<engine::CharMapLabel>(*info, kMultiple, "beiText"))
        multiple->setText(room->name);
    if (auto* range = partOfCard<engine::Label>(*info, kCoinRange, "coinLimit"))
        range->setText(coinRange(*room));
}

void RoomHallLayer::click_enterRoom(int cardTag)
{
    const int index = cardTag - kFirstCard;
    if (index >= 0 && index < kCardCount)
        engine::post(notify::kClickEnterRoom, index);
    else
        LOG_ERROR("click_enterRoom tagId:%d", cardTag);
}

void RoomHallLayer::click_back()
{
    engine::scheduler().post([] { views().Login_ChangeLayer(enLoginLayerType_main, engine::director().scene()); });
}

} // namespace hall
