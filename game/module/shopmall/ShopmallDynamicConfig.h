// What the server offers in the shop at the moment. Names and pictures come from config/shopmall.xml, by id.
#pragma once

#include <vector>

namespace com_protocol {
class GetMallConfigRsp;
}

/// Something that comes free with an offer.
struct GiftInfo {
    unsigned type = 0;
    unsigned num = 0;
};

/// One offer. The price of a pack is money; that of a phone card or of goods is in phone cards or vouchers.
struct ItemInfo {
    unsigned id = 0;
    unsigned num = 0;
    float price = 0;
    unsigned flag = 0;
    std::vector<GiftInfo> gifts;
};

struct shopmallDynamicConfig {
    static shopmallDynamicConfig from(const com_protocol::GetMallConfigRsp& rsp);

    std::vector<ItemInfo> coins;
    std::vector<ItemInfo> tools;
    std::vector<ItemInfo> phoneCards;
    std::vector<ItemInfo> goods;
    // What the player has to exchange.
    unsigned phoneCardNumber = 0;
    unsigned voucherNumber = 0;
};
