/*
 * Finds the layer that holds an id by asking the outgoing layer first and falling back to the
 * current one. The position lookup builds on that search, while the robot check reads only the
 * seat's data.
 */
#include "game/games/fish/view/TableParts.h"

#include "game/games/fish/view/FishLayer.h"

namespace fish {

namespace {

FishLayer* layerHolding(engine::Node* (FishLayer::*find)(int) const, int id)
{
    auto* outgoing = dynamic_cast<FishLayer*>(tableView().GetChildFromCurScene(scene_tag::kOldFishLayer));
    return outgoing && (outgoing->*find)(id) ? outgoing : tableView().fishLayer();
}

} // namespace

FishLayer* layerOfFish(int fishId)
{
    return layerHolding(&FishLayer::findFish, fishId);
}

FishLayer* layerOfProp(int propId)
{
    return layerHolding(&FishLayer::findProp, propId);
}

engine::Vec2 whereIsFish(int fishId)
{
    const FishLayer* layer = layerOfFish(fishId);
    // The layer may be the fallback, which need not hold the fish, so the result can still be
    // null.
    const engine::Node* fish = layer ? layer->findFish(fishId) : nullptr;
    return fish ? fish->worldPosition() : engine::Vec2();
}

bool isRobotSeat(enCannonBack_ID seat)
{
    const Seat_Player_Info* player = dataProxy().getSeatPlayerInfo(seat);
    return player && player->isRobot;
}

} // namespace fish
