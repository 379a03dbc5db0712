// Shows what a one-time pack of gold brings, before it is bought. The shop owns it, and removes it when the purchase
// has gone through; OK alone does not. The lobby and the table each derive their `UIRechargeTip` from it.
#pragma once

#include "engine/scene/Layer.h"
#include "game/module/shopmall/ShopmallDynamicConfig.h"

class RechargeTip : public engine::Layer {
protected:
    struct Look {
        bool showsPrice;
        float goldGiftNumberX; ///< within the picture of a gift of gold
    };

    bool initTip(const ItemInfo& offer, Look look);

private:
    void close();
    void ok_commit() const;

    bool showPrice(const Node& layout) const;
    bool addGiftRow(Node& content, engine::Vec2 start, float goldNumberX) const;

    ItemInfo m_offer;
};
