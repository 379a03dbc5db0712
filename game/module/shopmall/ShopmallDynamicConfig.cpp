/*
 * Turns the server's mall reply into the plain lists of offers that the shop works from. Each
 * reply list is walked in order into a vector of its own, packs through one helper and exchanges
 * through the other, and the player's two balances are copied last.
 */
#include "game/module/shopmall/ShopmallDynamicConfig.h"

#include "protoc/BUSINESS_GET_MALL_CONFIG.pb.h"

namespace {

ItemInfo packOffer(const com_protocol::ItemInfo& pack)
{
    ItemInfo offer{pack.id(), pack.num(), pack.buy_price(), pack.flag(), {}};
    for (const auto& gift : pack.gift_array())
        offer.gifts.push_back({gift.type(), gift.num()});
    return offer;
}

template <class Exchange>
ItemInfo exchangeOffer(const Exchange& exchange, unsigned num)
{
    // The count to pay becomes the price, so an exchange count of 50 gives 50.0f.
    return {exchange.id(), num, static_cast<float>(exchange.exchange_count()), 0, {}};
}

} // namespace

shopmallDynamicConfig shopmallDynamicConfig::from(const com_protocol::GetMallConfigRsp& rsp)
{
    shopmallDynamicConfig config;
    for (const auto& entry : rsp.gold_list())
        config.coins.push_back(packOffer(entry.gold()));
    for (const auto& entry : rsp.item_list())
        config.tools.push_back(packOffer(entry.item()));
    for (const auto& entry : rsp.phone_card_list())
        config.phoneCards.push_back(exchangeOffer(entry.phone_card(), entry.phone_card().exchange_get()));
    for (const auto& entry : rsp.goods_list())
        config.goods.push_back(exchangeOffer(entry.goods(), 1));
    config.phoneCardNumber = rsp.phone_card_number();
    config.voucherNumber = rsp.voucher_number();
    return config;
}
