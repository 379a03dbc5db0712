// What goes to the fish, the cannons and the menus.
#include "game/games/fish/bridge/Fish_ModelListener_lmp.h"

#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/FishLayer.h"
#include "game/games/fish/view/FishManage.h"
#include "game/games/fish/view/TableParts.h"
#include "game/games/fish/view/UILayer.h"
#include "game/games/fish/view/UIMenuLayer.h"

namespace fish {

namespace {

using tools::Site;

// Gives the layer back unchanged and logs a null one, so callers still have to test the result.
// The default site is taken where the call is written; the two helpers below pass on their own
// caller's site, so the log points at the listener method and not at the helper.
template <class Layer>
Layer* required(Layer* layer, const char* name = "pLayer", Site site = Site::here())
{
    if (!layer)
        tools::logNull(name, site);
    return layer;
}

UILayer* cannonLayer(Site site = Site::here())
{
    return required(tableView().uiLayer(), "pLayer", site);
}

// The name only changes what the log calls the missing layer.
UIMenuLayer* menuLayer(const char* name = "pLayer", Site site = Site::here())
{
    return required(tableView().menuLayer(), name, site);
}

// Unlike the layer helpers this has no null path: the table's view must have its FishManage before
// a method that uses it is called.
FishManage& fishes()
{
    return *tableView().GetFishManage();
}

} // namespace

void Fish_ModelListener_lmp::onCreateFishTrace(std::vector<tagServerFishTrace>& traces)
{
    for (tagServerFishTrace& trace : traces)
        fishes().AddFishDraw(trace);
}

void Fish_ModelListener_lmp::onCreateItemTrace(std::vector<tagServerPropTrace>& traces)
{
    for (tagServerPropTrace& trace : traces)
        fishes().AddPropDraw(trace);
}

void Fish_ModelListener_lmp::onCaptureFish(int fishId, int coins, int itemType, enCannonBack_ID seat, bool withSound)
{
    fishes().HitFish(fishId, coins, itemType, seat, withSound);
}

void Fish_ModelListener_lmp::onCaptureItem(int propId, int itemType, enCannonBack_ID seat)
{
    fishes().HitItem(propId, itemType, seat);
}

void Fish_ModelListener_lmp::showDyingFishEffect(int fishId)
{
    // Two different misses: no layer for this fish is logged, while a layer that no longer holds
    // the fish is passed over silently.
    if (auto* layer = required(layerOfFish(fishId)); layer && layer->findFish(fishId))
        layer->showDyingFishEffect(fishId);
}

int Fish_ModelListener_lmp::getFishesNum()
{
    return fishes().getFishesNum();
}

int Fish_ModelListener_lmp::getFishIdByMaxFishType()
{
    return fishes().getFishIdByMaxFishType();
}

engine::Vec2 Fish_ModelListener_lmp::getFishWorldPos(int fishId)
{
    return whereIsFish(fishId);
}

engine::Vec2 Fish_ModelListener_lmp::RandomGetFishPos()
{
    // Without a fish layer the result is a default Vec2, and nothing is logged. The caller cannot
    // tell this from a real position with the same value.
    const FishLayer* layer = tableView().fishLayer();
    return layer ? layer->RandomGetFishPos() : engine::Vec2();
}

// Players also come and go while the scene loads. The layer is not missed then: it starts from the seats as they are.

void Fish_ModelListener_lmp::onAddPlayer(enCannonBack_ID seat)
{
    if (auto* layer = tableView().uiLayer())
        layer->AddPlayer(seat);
}

void Fish_ModelListener_lmp::onRemovePlayer(enCannonBack_ID seat)
{
    if (auto* layer = tableView().uiLayer())
        layer->RemovePlayer(seat);
}

void Fish_ModelListener_lmp::onUpdateViewFromPlayerInfo()
{
    // The panels read the seats themselves, so there is only the layer to miss.
    cannonLayer();
}

void Fish_ModelListener_lmp::onUpdateUILayerCoin(enCannonBack_ID seat)
{
    if (auto* layer = cannonLayer())
        layer->UpdateCoin(seat);
}

enCannonBack_ID Fish_ModelListener_lmp::getMyCannonBackID()
{
    const UILayer* layer = tableView().uiLayer();
    // enCannonBack_ID_max stands for no seat, so the result has to be checked, for example with
    // isSeat, before it is used as an index into the four seats.
    return layer ? layer->getMyCannonBackID() : enCannonBack_ID_max;
}

int Fish_ModelListener_lmp::getCannonPower(enCannonBack_ID seat)
{
    // Looks the layer up directly instead of through cannonLayer, because a value must be returned
    // in any case: 0 when there is no layer.
    if (const UILayer* layer = tableView().uiLayer())
        return layer->getCannonPower(seat);
    LOG_ERROR("Can't get UILayer");
    return 0;
}

void Fish_ModelListener_lmp::addCannonPower(enCannonBack_ID seat, int steps)
{
    // The steps are added to the present power, whereas kChangeBulletPower carries the new rate
    // itself. A seat whose cannon is not visible is left alone.
    if (auto* layer = cannonLayer(); layer && layer->IsCannonBackVisible(seat))
        layer->AddCannonPower(seat, steps);
}

int Fish_ModelListener_lmp::onGetCannonStatus(enCannonBack_ID seat)
{
    if (const UILayer* layer = tableView().uiLayer())
        return layer->getCannonStatus(seat);
    LOG_ERROR("pLayer nullptr");
    // Without a layer the seat counts as having neither a loaded light cannon nor a beam out.
    return enCannonStatus_normal;
}

void Fish_ModelListener_lmp::onShootBullet(float angle, int bulletRate, int bulletId, enCannonBack_ID seat, bool isLock,
                                           int lockFishId)
{
    // The order changes here: this method takes the rate before the id, Recv_ShootBullet the id
    // before the rate. Both are int, so the compiler would not notice a swap.
    if (auto* layer = cannonLayer())
        layer->Recv_ShootBullet(angle, bulletId, bulletRate, seat, isLock, lockFishId);
}

void Fish_ModelListener_lmp::onShootBulletFailedWithGoldShortage()
{
    // The shop is opened by posting the same command that the views use, so this listener needs no
    // link to the shop.
    engine::post(notify::kOpenShopMallView);
}

bool Fish_ModelListener_lmp::IsNoneBullet()
{
    return fishes().IsNoneBullet();
}

void Fish_ModelListener_lmp::autoFire_ShootBullet()
{
    if (auto* layer = cannonLayer())
        layer->Auto_ShootBullet();
}

void Fish_ModelListener_lmp::setIsCheckCoinsShotBullet(bool check)
{
    if (auto* layer = cannonLayer())
        layer->setIsCheckCoinsShotBullet(check);
}

void Fish_ModelListener_lmp::robotShotBullet(engine::Vec2 target, enCannonBack_ID seat)
{
    // A shot for a seat whose cannon is not visible is dropped without a log; only a missing layer
    // is logged.
    if (auto* layer = cannonLayer(); layer && layer->IsCannonBackVisible(seat))
        layer->Robot_ShootBullet(target, seat);
}

float Fish_ModelListener_lmp::randGetRobotShootDu(engine::Vec2 target, enCannonBack_ID seat)
{
    const UILayer* layer = tableView().uiLayer();
    // An angle of 0 may also mean that there was no layer to work it out.
    return layer ? layer->getRobotShootDu(target, seat) : 0;
}

void Fish_ModelListener_lmp::onUseItemEffect(enItemsType type, enCannonBack_ID source, enCannonBack_ID target)
{
    if (auto* layer = cannonLayer())
        layer->UseItemEffect(type, source, target);
}

void Fish_ModelListener_lmp::onUseItemFailedWithItemShortage()
{
    engine::post(notify::kOpenShopMallView);
}

void Fish_ModelListener_lmp::updateMenuLayerItemsNum(enItemsType type)
{
    if (auto* layer = menuLayer("pMenuLayer"))
        layer->updateItemNum(type);
}

void Fish_ModelListener_lmp::onOpenLightCannon(enCannonBack_ID seat)
{
    if (auto* layer = cannonLayer())
        layer->OpenLightCannon(seat);
}

void Fish_ModelListener_lmp::onShootLight(float angle, int lightId, enCannonBack_ID seat)
{
    // The beam goes on as a node tag, not as an id: light 5 becomes 5 + 10000001 = 10000006, and
    // bulletIdOf turns it back into 5. onShootBullet, in contrast, passes its id unchanged.
    if (auto* layer = cannonLayer())
        layer->shootLight(angle, bulletTagOf(lightId), seat);
}

void Fish_ModelListener_lmp::setLightBtnIsNormal(bool normal)
{
    if (auto* layer = menuLayer("pMenuLayer"))
        layer->setLightBtnIsNormal(normal);
}

void Fish_ModelListener_lmp::onUIChangeAutoFireState(bool on)
{
    if (auto* layer = menuLayer())
        layer->changeAutoFireState(on);
}

void Fish_ModelListener_lmp::updateAutoFireStatus(bool on)
{
    if (auto* layer = menuLayer())
        layer->updateAutoFireStatus(on);
}

void Fish_ModelListener_lmp::updateAutoFireRemainTimes(int seconds)
{
    if (auto* layer = menuLayer())
        layer->showAutoFireRemainTime(seconds);
}

void Fish_ModelListener_lmp::beginLockBullet(int seconds)
{
    // The cannons come first. Without their layer the menu is not told either, so it does not show
    // a lock that the cannons never began. A missing menu, on the other hand, does not stop the
    // cannons from locking.
    UILayer* cannons = cannonLayer();
    if (!cannons)
        return;
    cannons->beginLockBullet(seconds);
    if (auto* layer = menuLayer("pMenuLayer"))
        layer->beginLockBullet(seconds);
}

void Fish_ModelListener_lmp::endLockBullet()
{
    // Same order as in beginLockBullet: with no cannon layer the menu is left untouched as well.
    UILayer* cannons = cannonLayer();
    if (!cannons)
        return;
    cannons->endLockBullet();
    if (auto* layer = menuLayer("pMenuLayer"))
        layer->endLockBullet();
}

void Fish_ModelListener_lmp::useLockBulletFailed()
{
    if (auto* layer = menuLayer("pMenuLayer"))
        layer->useLockBulletFailed();
}

// This overload takes a fixed set of counts with the bullet rate last; the one below takes a list
// of rewards and has the rate second.
void Fish_ModelListener_lmp::upLevelEffect(int level, int coins, int lights, int flowers, int slippers, int misfires,
                                           int trumpets, int bulletRate)
{
    if (auto* layer = cannonLayer())
        layer->upLevelEffect(level, coins, lights, flowers, slippers, misfires, trumpets, bulletRate);
}

void Fish_ModelListener_lmp::upLevelEffect(int level, int bulletRate, const std::vector<S_GetItemInfo>& rewards)
{
    if (auto* layer = cannonLayer())
        layer->upLevelEffect(level, bulletRate, rewards);
}

void Fish_ModelListener_lmp::popTaskProgress(const S_TasksProgress& progress, const S_ShowTaskAwardData& award,
                                             int mode)
{
    // With no menu layer the news is logged as missed and dropped; nothing here keeps it for
    // later.
    if (auto* layer = menuLayer())
        layer->popTaskProgress(progress, award, mode);
}

void Fish_ModelListener_lmp::popTaskLuckyDraw(int mode)
{
    if (auto* layer = menuLayer())
        layer->popTaskLuckyDraw(mode);
}

void Fish_ModelListener_lmp::getTaskAwardNotify(S_GetTaskAwardData result)
{
    // The result is this method's own copy and is gone when the call returns, so no reference to
    // it may be kept.
    if (auto* layer = menuLayer())
        layer->getTaskAwardNotify(result);
}

} // namespace fish
