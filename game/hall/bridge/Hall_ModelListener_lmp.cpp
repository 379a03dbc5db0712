/*
 * Serves the model's requests that need a scene, a screen or an open window looked up first. No
 * pointer is kept between calls: screens are found by type and the rankings window by tag, and a
 * target that may be gone by then is checked before use.
 */
#include "game/hall/bridge/Hall_ModelListener_lmp.h"

#include "engine/app/Director.h"
#include "game/hall/view/LoginLayer.h"
#include "game/hall/view/UIRankingList.h"

namespace hall {

void Hall_ModelListener_lmp::onEnterLoginScene(enLoginLayerType type)
{
    engine::Scene* scene = views().EnterScene();
    // Types 1 to 3 change the screen of the new scene; login (0) and none (4) leave it as
    // EnterScene() made it.
    if (type > enLoginLayerType_login && type < enLoginLayerType_none)
        views().Login_ChangeLayer(type, scene);
}

void Hall_ModelListener_lmp::onLogin_ChangeLayer(enLoginLayerType type)
{
    views().Login_ChangeLayer(type, engine::director().scene());
}

enLoginLayerType Hall_ModelListener_lmp::onGetCurLayerType()
{
    // Tried in the order of the enum, so the lowest type wins if two screens exist at once.
    for (const auto type :
         {enLoginLayerType_login, enLoginLayerType_roomList, enLoginLayerType_main, enLoginLayerType_reserved}) {
        if (views().GetLoginLayer(type))
            return type;
    }
    return enLoginLayerType_none;
}

void Hall_ModelListener_lmp::quitRegisterLayer()
{
    engine::Layer* pLayer = views().GetLoginLayer(enLoginLayerType_login);
    CHECK_PTR(pLayer);
    pLayer->removeChild(LoginLayer::kRegisterLayerTag);
}

void Hall_ModelListener_lmp::updateCoinsRanking(const S_CoinsRanking& ranking)
{
    // Null both when the window is closed and when the tag belongs to another class.
    auto* rankingListLayer = dynamic_cast<UIRankingList*>(views().getChildFromCurScene(scene_tag::kRanking));
    CHECK_PTR(rankingListLayer);
    rankingListLayer->updateCoinsRanking(ranking);
}

void Hall_ModelListener_lmp::updatePhoneCardRanking(const S_PhoneCardRanking& ranking)
{
    auto* rankingListLayer = dynamic_cast<UIRankingList*>(views().getChildFromCurScene(scene_tag::kRanking));
    CHECK_PTR(rankingListLayer);
    rankingListLayer->updatePhoneCardRanking(ranking);
}

} // namespace hall
