// The shop and its three dialogs as the table shows them. What they do is in game/module/shopmall.
#pragma once

#include "game/games/fish/FishNotifications.h"
#include "game/module/shopmall/ShopWith.h"

namespace fish {

// Fits the shared shop to the fish table by naming the concrete tip and forms it is to use. The
// two forms add only the last step, turning what the player entered into a notification, so
// sending the exchange is left to whoever listens.
class UIRechargeTip : public RechargeTip {
public:
    static engine::Ref<UIRechargeTip> create(const ItemInfo& offer) { return engine::make<UIRechargeTip>(offer); }
    // Settings not named here keep the defaults of the options type.
    bool init(const ItemInfo& offer) { return initTip(offer, {.showsPrice = false, .goldGiftNumberX = -16}); }
};

class ExchangePhoneCardDialog : public PhoneCardForm {
public:
    static auto create(int exchangeId) { return engine::make<ExchangePhoneCardDialog>(exchangeId); }

private:
    // Runs through the base form's virtual function; listeners get the exchange id first, then the
    // phone number.
    void post(const std::string& phone) const override
    {
        engine::post(notify::kExchangePhoneCard, {m_exchangeId, phone});
    }
};

class ExchangeItemDialog : public GoodsForm {
public:
    static auto create(int exchangeId) { return engine::make<ExchangeItemDialog>(exchangeId); }

private:
    void post(const std::string& name, const std::string& phone, const std::string& address) const override
    {
        engine::post(notify::kExchangeRealItem, {m_exchangeId, name, phone, address});
    }
};

class ShopmallLayer : public ShopWith<ShopmallLayer, UIRechargeTip, ExchangePhoneCardDialog, ExchangeItemDialog> {
public:
    /// An empty layer, which shows nothing.
    static engine::Ref<ShopmallLayer> create() { return engine::makeRef<ShopmallLayer>(); }
};

} // namespace fish
