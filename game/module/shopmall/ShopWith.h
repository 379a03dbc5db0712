// The shop screen, given the classes of the three dialogs that it opens. `Shop` is the class that derives from it.
#pragma once

#include "game/module/shopmall/ExchangeForms.h"
#include "game/module/shopmall/RechargeTip.h"
#include "game/module/shopmall/ShopScreen.h"

template <class Shop, class Tip, class PhoneCardDialog, class GoodsDialog>
class ShopWith : public ShopScreen {
public:
    static engine::Ref<Shop> createWithConfig(const shopmallDynamicConfig& config)
    {
        const engine::Ref<Shop> shop = engine::makeRef<Shop>();
        return shop->initWithConfig(config) ? shop : engine::Ref<Shop>();
    }

private:
    engine::Ref<Node> createRechargeTip(const ItemInfo& offer) const override { return Tip::create(offer); }
    engine::Ref<Node> createPhoneCardDialog(int id) const override { return PhoneCardDialog::create(id); }
    engine::Ref<Node> createGoodsDialog(int id) const override { return GoodsDialog::create(id); }
};
