#include "game/games/fish/bridge/Fish_ViewListener.h"

#include "game/app/Notifications.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/module/friend/Fish_FriendsManage.h"
#include "game/games/fish/module/shopmall/ShopManage.h"

namespace fish {

void Fish_ViewListener::Init()
{
    observePlay();
    observeMenus();
    observeModules();
}

namespace {

IFish_UIHandler& ui()
{
    return *tableModel().GetUIHandler();
}

IFriends_UIHandler& friends()
{
    return *friendsModule().GetUIHandler();
}

IMessage_UIHandler& chat()
{
    return *messageModule().GetUIHandler();
}

} // namespace

void Fish_ViewListener::observePlay()
{
    using namespace notify;
    m_observers.add(kShotBullet, [](const ShotBulletInfo& shot) {
        ui().shotBullet(shot.angle, shot.bulletRate, shot.isLock, shot.lockFishId);
    });
    m_observers.add(kShotLight, [](float angle) { ui().shotLight(angle); });
    m_observers.add(kFishBulletCrash, [](const CrashInfo& crash) { ui().FishBulletCrash(crash); });
    m_observers.add(kLightBulletCrash, [](const Crash_Light_Fish& crash) { ui().FishLightCrash(crash); });
    m_observers.add(kItemBulletCrash, [](const Crash_Bullet_Item& crash) { ui().ItemBulletCrash(crash); });
    m_observers.add(kChangeBulletPower, [](int rate) { ui().ChangeBulletPower(rate); });
    m_observers.add(kUseTool, [](const UseToolInfo& use) { ui().UseTool(use.target, use.type); });
    m_observers.add(kClickAutoFire, [] { ui().clickAutoFire(); });

    m_observers.add(kClickBeginGame, [] { ui().clickBeginGame(); });
    m_observers.add(kEnterGameSuccessed, [] { ui().EnterGame_Successed(); });
    m_observers.add(kLeavingGameRoom, [] { ui().LeavingGameRoom(); });
    m_observers.add(kReleaseFishData, [] { tableModel().ReleaseData(); });
}

void Fish_ViewListener::observeMenus()
{
    using namespace notify;
    m_observers.add(kOpenSetView, [] { ui().OpenSetView(); });
    m_observers.add(kOpenHelp, [] { ui().Click_OpenHelp(); });
    m_observers.add(kOpenTaskDialog, [] { ui().OpenTaskDialog(); });
    m_observers.add(kTakeTaskAward, [] { ui().click_TakeTaskAward(); });
    m_observers.add(kOpenFreeGet, [] { ui().Fish_Click_OpenFreeGet(); });
    m_observers.add(kOpenServiceDialog, [] { ui().openServiceDialog(); });

    m_observers.add(kOpenFanKuiView, [] { ui().OpenFanKuiView(); });
    m_observers.add(kWriteNewFanKui, [](const FanKuiPostInfo& post) { ui().CommitFanKui(post.number, post.text); });
    m_observers.add(kAppendFanKui, [](const FanKuiPostInfo& post) { ui().AppendFanKui(post.number, post.text); });
    m_observers.add(kExchangePhoneCard, [](const PhoneCardExchangeForm& form) {
        ui().Fish_ExchangePhoneCard(form.exchangeId, form.phone);
    });
    m_observers.add(kExchangeRealItem, [](const GoodsExchangeForm& form) {
        ui().Fish_ExchangeRealItem(form.exchangeId, form.name, form.phone, form.address);
    });

    // The lobby hears these too. "CloseVoice" it deals with alone, for both.
    m_observers.add(app::notify::kOpenVoice, [] { ui().OpenVoice(); });
    m_observers.add(app::notify::kClickChangeUser, [] { ui().OpenLoginDialog(); });
    m_observers.add(app::notify::kClickFreeGet, [] { ui().getFreeCoin(); });
    m_observers.add(app::notify::kClickOpenShopmallFreeGet, [] { ui().ClickOpenShopmall_freeGet(); });
    m_observers.add(app::notify::kOpenOnlineService, [] { ui().ClickOpenOnlineService(); });
}

void Fish_ViewListener::observeModules()
{
    observeFriends();
    observeChat();
    m_observers.add(notify::kOpenShopMallView, [] {
        LOG_INFO("***** OpenShopMallView");
        ShopManage::GetInstance()->GetUIHandler()->clickOpenShopmall();
    });
}

void Fish_ViewListener::observeFriends()
{
    using namespace notify;
    const auto forward = [this](auto notification, const char* logName, auto command) {
        m_observers.add(notification, [=](const auto& object) {
            LOG_INFO("***** %s", logName);
            (friends().*command)(object);
        });
    };
    forward(kClickDonateGold, "Click_DonateGold", &IFriends_UIHandler::clickDonateGold);
    forward(app::notify::kClickAddFriend, "Click_AddFriend", &IFriends_UIHandler::clickAddFriend);
    forward(kFriendAddRsp, "Click_AddFriendRsp", &IFriends_UIHandler::clickAddFriendRsp);
    forward(app::notify::kClickDelFriend, "Click_DelFriend", &IFriends_UIHandler::clickDelFriend);
    forward(kClickOpenUser, "Click_OpenUser", &IFriends_UIHandler::clickOpenUserInfo);
    forward(kClickGetUserBaseInfo, "Click_GetUserBaseInfo", &IFriends_UIHandler::clickGetUserBaseInfo);

    m_observers.add(kOpenFriendView, [] {
        LOG_INFO("***** Click_OpenFriendsList");
        friends().clickOpenFriendsList();
    });
    m_observers.add(kClickShowUserInfo, [](enCannonBack_ID seat) {
        CHECK_TRUE_AS("pInfo->cannonBackID < enCannonBack_ID_max", isSeat(seat));
        if (const Seat_Player_Info* player = dataCenter().getSeatPlayerInfo(seat))
            friends().clickOpenUserInfo(player->userName);
    });
}

void Fish_ViewListener::observeChat()
{
    using namespace notify;
    m_observers.add(kClickOpenMessage, [] { chat().clickOpenChatBox(); });
    m_observers.add(kSendPrivateMessage, [](const S_PrivateMsgInfo& line) { chat().clickSendPrivateMessage(line); });
    m_observers.add(kSendRoomMessage, [](const S_TableMsgInfo& line) { chat().clickSendRoomMessage(line); });
    m_observers.add(kSendWorldMessage, [](S_WorldMsgInfo& line) {
        LOG_INFO("***** Click_SendWorldMessage");
        if (!std::exchange(line.handled, true))
            chat().clickSendWorldMessage(line);
    });
}

} // namespace fish
