// The dialogs that open on the lobby scene.
#include "game/hall/view/Hall_ViewManage.h"

#include "game/commonView/FreeGetDialog.h"
#include "game/commonView/LoginDialog.h"
#include "game/commonView/SetingLayer.h"
#include "game/commonView/UIHelp.h"
#include "game/hall/customer_service/CCustomerService.h"
#include "game/hall/view/ShopmallLayer.h"
#include "game/hall/view/UIRankingList.h"
#include "game/hall/view/UISignIn.h"

namespace hall {

void Hall_ViewManage::OpenSignin(const std::vector<RewardItem>& days, int today)
{
    if (getChildFromCurScene(scene_tag::kSignin))
        return;
    addDialog(UISignIn::createWithInfo(days, today), "signin", kUpperDialogZ, scene_tag::kSignin);
}

void Hall_ViewManage::Signin(int result)
{
    auto* layer = dynamic_cast<UISignIn*>(getChildFromCurScene(scene_tag::kSignin));
    CHECK_PTR(layer);
    layer->signInDealHandle(result);
}

void Hall_ViewManage::OpenShopmall(const shopmallDynamicConfig& config)
{
    addDialog(ShopmallLayer::createWithConfig(config), "layer", kUpperDialogZ);
}

void Hall_ViewManage::OpenFreeGet(int amount, int times, int gold, int seconds)
{
    if (getChildFromCurScene(scene_tag::kFreeCoins))
        return;
    addDialog(FreeGetDialog::create(amount, times, gold, seconds), "freeGet", kDialogZ, scene_tag::kFreeCoins);
}

void Hall_ViewManage::openRankingList()
{
    addDialog(UIRankingList::create(), "rankingList", kDialogZ, scene_tag::kRanking);
}

void Hall_ViewManage::OpenHelper()
{
    if (getChildFromCurScene(scene_tag::kHelp))
        return;
    addDialog(UIHelp::create(), "layer", kDialogZ, scene_tag::kHelp);
}

void Hall_ViewManage::OpenSet(int volume, bool soundOn)
{
    addDialog(SetingLayer::create(volume, !soundOn), "layer", kDialogZ, scene_tag::kSettings);
}

void Hall_ViewManage::OpenLoginDialog()
{
    if (getChildFromCurScene(scene_tag::kLoginDialog))
        return;
    addDialog(LoginDialog::create(), "ld", kDialogZ, scene_tag::kLoginDialog);
}

void Hall_ViewManage::OpenOnlineService()
{
    addDialog(CCustomerService::create(), "cus", kDialogZ);
}

} // namespace hall
