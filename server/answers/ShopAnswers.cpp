// The shop, purchases, exchanges and video rewards. No store stands behind this server, so it takes the client's word
// that a transaction was paid, and sends no prize anywhere. The client credits all of it by itself, but for items won
// with a video.

#include "protoc/BUSINESS_GET_MALL_CONFIG.pb.h"
#include "protoc/BUSINESS_OVERSEAS_NOTIFY.pb.h"
#include "protoc/OVERSEAS_CLIENT.pb.h"
#include "server/Results.h"
#include "server/World.h"
#include "server/answers/Answers.h"
#include "server/books/Profile.h"

namespace server {
namespace {

using namespace com_protocol;

// These numbers travel in the messages: approvalOf sends them, and openPurchase compares them with
// the item type that the client names.
enum ItemType : std::uint32_t { GoldPack = 0, ItemPack = 1 };

constexpr std::size_t kMaxOpenPurchases = 32;

const Catalogue& catalogueOf(const Client& client)
{
    return client.world().settings().catalogue;
}

// Linear search by id over any list whose entries have one. The pointer leads into the given
// vector, so it holds only as long as that vector is unchanged.
template <typename Entry>
const Entry* withId(const std::vector<Entry>& entries, std::uint32_t id)
{
    const auto found =
        std::find_if(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

// Anything whose content is not gold counts as an item pack.
ItemType typeOf(const Pack& pack)
{
    return pack.content.type == goods::Gold ? GoldPack : ItemPack;
}

// The client knows a pack of items by their type, except when it asks to buy one.
std::uint32_t offerIdOf(const Pack& pack)
{
    return typeOf(pack) == GoldPack ? pack.id : pack.content.type;
}

// A one-time pack that was bought becomes a plain one. It keeps its extra gold, which an open shop goes on showing.
Pack asOfferedTo(const Account& account, Pack pack)
{
    // The pack came by value, so these changes leave the catalogue alone. A one-time pack with
    // gifts of 500 gold and 2 flowers is offered with flag 0 and just the 500 gold once its id is
    // among the bought ones.
    if (pack.flag == Pack::kOneTime && account.packsBought.contains(pack.id)) {
        pack.flag = 0;
        std::erase_if(pack.gifts, [](const Gift& gift) { return gift.type != goods::Gold; });
    }
    return pack;
}

// Takes any message with a gift_array, which lets shop offers and purchase answers share it.
void listGifts(auto& message, const Pack& pack)
{
    for (const Gift& gift : pack.gifts) {
        auto& entry = *message.add_gift_array();
        entry.set_type(gift.type);
        entry.set_num(gift.count);
    }
}

void listOffers(Client& client, const GetMallConfigReq&)
{
    const Account& account = client.account();
    GetMallConfigRsp answer;
    for (const Pack& listed : catalogueOf(client).packs) {
        const Pack pack = asOfferedTo(account, listed);
        // Only the chosen branch runs, so each pack adds an entry to one list and not to the
        // other. Both branches must yield the same message type for the shared setters below.
        auto& offer = typeOf(pack) == GoldPack ? *answer.add_gold_list()->mutable_gold()
                                               : *answer.add_item_list()->mutable_item();
        offer.set_id(offerIdOf(pack));
        offer.set_num(pack.content.count);
        offer.set_buy_price(pack.price);
        offer.set_flag(pack.flag);
        listGifts(offer, pack);
    }
    for (const Prize& prize : catalogueOf(client).phoneCredits) {
        auto& offer = *answer.add_phone_card_list()->mutable_phone_card();
        offer.set_id(prize.id);
        offer.set_exchange_count(prize.cost);
        offer.set_exchange_get(prize.phoneCredit);
    }
    for (const Prize& prize : catalogueOf(client).goods) {
        auto& offer = *answer.add_goods_list()->mutable_goods();
        offer.set_id(prize.id);
        offer.set_exchange_count(prize.cost);
        offer.set_exchange_desc(prize.name);
    }
    answer.set_voucher_number(account.count(goods::Voucher));
    answer.set_phone_card_number(account.count(goods::PhoneCard));
    client.reply(answer);
}

// Joins the username and the purchase number: purchase 3 of "anna" is "anna-3". closePurchase
// rebuilds this text to find a purchase, so both depend on the same format.
std::string transactionId(const Account& account, std::uint32_t number)
{
    return account.username + '-' + std::to_string(number);
}

// Common part of the answers to opening and to checking a purchase. The count is the number of
// packs, here 1, while the amount is what the pack contains. The caller picks the item id, as the
// two answers name a pack differently.
template <typename Answer>
Answer approvalOf(const Pack& pack, std::uint32_t itemId)
{
    Answer answer;
    answer.set_result(result::Ok);
    answer.set_item_type(typeOf(pack));
    answer.set_item_id(itemId);
    answer.set_item_count(1);
    answer.set_item_amount(pack.content.count);
    return answer;
}

void openPurchase(Client& client, const GetOverseasRechargeTransactionReq& request)
{
    const Pack* pack = withId(catalogueOf(client).packs, request.item_id());
    // The client's idea of the pack's type must agree with the catalogue. Only single packs are
    // sold, which is what the count of 1 in approvalOf relies on.
    if (!pack || typeOf(*pack) != request.item_type() || request.item_count() != 1)
        return client.replyResult<GetOverseasRechargeTransactionRsp>(result::BadRequest);

    Account& account = client.account();
    // The counter is raised before use, so the first purchase is number 1. It is stored with the
    // account, which keeps numbers from being reused after a restart.
    account.openPurchases[++account.purchasesOpened] = pack->id;
    // The map is ordered by number, so its first entry is the oldest purchase. If none of 33
    // purchases was ever checked, opening number 33 drops number 1, which can then no longer be
    // claimed.
    if (account.openPurchases.size() > kMaxOpenPurchases)
        account.openPurchases.erase(account.openPurchases.begin());

    auto answer = approvalOf<GetOverseasRechargeTransactionRsp>(*pack, pack->id);
    answer.set_recharge_transaction(transactionId(account, account.purchasesOpened));
    client.reply(answer);
}

// Gives the pack that the transaction was for, once; null for one that is not open.
const Pack* closePurchase(Client& client, const std::string& transaction)
{
    Account& account = client.account();
    for (const auto& [number, packId] : account.openPurchases) {
        // Extracting removes the entry and yields its pack id in one step. That is allowed inside
        // the loop only because the function returns before the iterator moves on. The entry is
        // gone even if the catalogue no longer has the pack, in which case the result is null too.
        if (transactionId(account, number) == transaction)
            return withId(catalogueOf(client).packs, account.openPurchases.extract(number).mapped());
    }
    return nullptr;
}

void checkPurchase(Client& client, const OverseasRechargeResultCheckReq& request)
{
    // Closed before the reported result is looked at, so a purchase that the client reports as
    // failed is used up as well.
    const Pack* listed = closePurchase(client, request.recharge_transaction());
    if (!listed || request.result() != 0)
        return client.replyResult<OverseasRechargeResultCheckRsp>(result::NothingToClaim);

    Account& account = client.account();
    // Must come before the pack is marked as bought. The other way round, the first purchase of a
    // one-time pack would already lose its gifts other than gold.
    const Pack pack = asOfferedTo(account, *listed);
    account.packsBought.insert(pack.id);
    account.add(pack.content.type, pack.content.count);
    for (const Gift& gift : pack.gifts)
        account.add(gift.type, gift.count);

    auto answer = approvalOf<OverseasRechargeResultCheckRsp>(pack, offerIdOf(pack));
    listGifts(answer, pack);
    client.reply(answer);
    sendItemCounts(client); // only this refreshes the table's item bar
}

// Trades an amount of one currency for a prize and answers in the given message type. The use
// count stays 0 unless something was spent: for a prize that costs 10, a player with 9 loses
// nothing and gets NotEnoughItems.
template <typename Answer>
void exchange(Client& client, const std::vector<Prize>& prizes, std::uint32_t id, goods::Type currency)
{
    Answer answer;
    answer.set_exchange_id(id);
    answer.set_use_count(0);
    if (const Prize* prize = withId(prizes, id); !prize) {
        answer.set_result(result::BadRequest);
    } else if (!client.account().spend(currency, prize->cost)) {
        answer.set_result(result::NotEnoughItems);
    } else {
        // Reached only after spend has taken the full cost, so credit is never given for an
        // exchange that was refused.
        client.account().phoneCredit += prize->phoneCredit;
        answer.set_result(result::Ok);
        answer.set_use_count(prize->cost);
    }
    client.reply(answer);
}

void exchangePhoneCards(Client& client, const ExchangePhoneCardReq& request)
{
    exchange<ExchangePhoneCardRsp>(client, catalogueOf(client).phoneCredits, request.exchange_id(), goods::PhoneCard);
}

void exchangeVouchers(Client& client, const ExchangeGoodsReq& request)
{
    exchange<ExchangeGoodsRsp>(client, catalogueOf(client).goods, request.exchange_id(), goods::Voucher);
}

void rewardVideo(Client& client, const GetOverseasVideoRewardReq& request)
{
    constexpr std::uint32_t kOutOfGold = 1;
    const Rules& rules = client.world().rules();
    // Any click point other than kOutOfGold gets the reward for a catch.
    const Gift gift = request.click_point() == kOutOfGold ? rules.videoRewardWhenBroke : rules.videoRewardAfterCatch;
    client.account().add(gift.type, gift.count);

    GetOverseasVideoRewardRsp answer;
    answer.set_click_point(request.click_point());
    auto& reward = *answer.add_rewards();
    reward.set_type(gift.type);
    reward.set_num(gift.count);
    client.reply(answer);
    // The notice lists nothing but items, so for other rewards it would tell the client nothing
    // new.
    if (goods::isItem(gift.type))
        sendItemCounts(client);
}

} // namespace

// Most requests exist under a lobby id and a room id, and one handler serves both. Handlers here
// must therefore work for a client of either service; the video reward is asked for in a room
// only.
void addShopAnswers(Handlers& handlers)
{
    handlers.on({lobby_msg::MallConfigReq, room_msg::MallConfigReq}, listOffers);
    handlers.on({lobby_msg::PurchaseReq, room_msg::PurchaseReq}, openPurchase);
    handlers.on({lobby_msg::PurchaseCheckReq, room_msg::PurchaseCheckReq}, checkPurchase);
    handlers.on({lobby_msg::ExchangePhoneCardReq, room_msg::ExchangePhoneCardReq}, exchangePhoneCards);
    handlers.on({lobby_msg::ExchangeGoodsReq, room_msg::ExchangeGoodsReq}, exchangeVouchers);
    handlers.on(room_msg::VideoRewardReq, rewardVideo);
}

} // namespace server
