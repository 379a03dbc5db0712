/*
 * Carries a click on the shop through the room server and back to the screen. The click only sends
 * a request; nothing opens until the reply reaches the message handler, which converts it and
 * passes it through the listener to the view.
 */
#include "game/games/fish/module/shopmall/ShopManage.h"

#include "game/commonView/SceneViewManage.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/module/shopmall/Fish_ShopmallLayer.h"
#include "protoc/BUSINESS_GET_MALL_CONFIG.pb.h"
#include "protoc/MessageIds.h"

namespace fish {

namespace {

constexpr int kPlatformId = 2;
constexpr int kShopZ = 40;

} // namespace

ShopManage* ShopManage::GetInstance()
{
    static ShopManage instance;
    return &instance;
}

tools::Session* ShopManage::GetSession()
{
    // Looked up afresh on each call, so a pointer noted for an earlier table is not handed out
    // again. The model manager is tested first because there may be none.
    SetSession(g_fish.getModelMgr() ? tableModel().GetRoomSession() : nullptr);
    return m_session;
}

void Shop_UIHandler_lmp::clickOpenShopmall()
{
    tools::Session* session = ShopManage::GetInstance()->GetSession();
    CHECK_PTR(session);
    com_protocol::GetMallConfigReq request;
    request.set_platform_id(kPlatformId);
    // With a session that is not valid the click ends here, and no dialog appears.
    if (session->IsValid())
        session->send(room_msg::MallConfigReq, request);
}

bool Shop_MsgHandler::Init()
{
    return registerMsgObserver(tools::enServiceType_room, room_msg::MallConfigRsp,
                               &Shop_MsgHandler::Handler_ShopMallConfig);
}

void Shop_MsgHandler::Handler_ShopMallConfig(const com_protocol::GetMallConfigRsp& rsp)
{
    ShopManage::GetInstance()->GetModelObserver()->clickOpenShopmall(shopmallDynamicConfig::from(rsp));
}

void Shop_ModelListener_lmp::clickOpenShopmall(const shopmallDynamicConfig& config)
{
    Shop_ViewManage::GetInstance()->OpenShopmall(config);
}

Shop_ViewManage* Shop_ViewManage::GetInstance()
{
    static Shop_ViewManage instance;
    return &instance;
}

void Shop_ViewManage::OpenShopmall(const shopmallDynamicConfig& config)
{
    SceneViewManage::addDialog(ShopmallLayer::createWithConfig(config), "layer", kShopZ);
}

} // namespace fish
