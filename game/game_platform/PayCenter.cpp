/*
 * Takes a purchase from the shop to the credited goods, and fills in the shop's prices. `payItem`
 * asks the game's server for a transaction, `OnPay` passes it to the store, and the store's result
 * goes back to the server; goods are credited only in the answer to that check. Store callbacks
 * are posted to the scheduler before they touch any state. `GetInGame` chooses the room or the
 * lobby session anew for each request, since the player may move between them during a purchase.
 */
#include "game/game_platform/PayCenter.h"

#include "engine/base/Scheduler.h"
#include "game/app/App.h"
#include "game/app/Device.h"
#include "game/app/Notifications.h"
#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/hall/model/Hall_ModelManage.h"
#include "game/tools/BaseFunc.h"
#include "game/tools/Format.h"
#include "game/tools/Numbers.h"
#include "protoc/MessageIds.h"
#include "protoc/OVERSEAS_CLIENT.pb.h"

namespace {

using app::globalData;
using tools::clampToInt;
using tools::formatText;
using CheckAnswer = com_protocol::OverseasRechargeResultCheckRsp;

constexpr std::size_t kMaxPromptBytes = 239;

bool isAtTable()
{
    return globalData().m_inGame && fish::g_fish.getModelMgr();
}

void prompt(const std::string& text)
{
    if (isAtTable())
        fish::modelObserver().onPopupPromptBox(text, {});
    else
        hall::observer().onPopupPromptBox(text, {});
}

void creditGold(std::int64_t amount)
{
    if (isAtTable())
        fish::Fish_MsgHandler::grantMyGold(amount);
    else
        globalData().addPropNum(amount, enPropNumType_gold, true);
}

/// The item's name, or null for a type that is not configured and so is not credited.
const std::string* creditItem(std::uint32_t type, std::uint32_t amount)
{
    const app::S_Items_Info* item = globalData().getItemInfo(clampToInt(type));
    if (!item)
        return nullptr;
    globalData().addItemNum(item->type, clampToInt(amount));
    return &item->name;
}

/// Gives the words for what was credited.
std::string creditGifts(const CheckAnswer& rsp)
{
    const app::globalStringConfig& texts = globalData().m_stringConfig;
    std::string text;
    for (int i = 0; i < rsp.gift_array_size(); ++i) {
        const auto& gift = rsp.gift_array(i);
        text += i == 0 ? texts.systemGift : ",";
        if (gift.type() == enItemsType_gold) {
            creditGold(gift.num());
            text += formatText(texts.coinsGift, gift.num());
        } else if (const std::string* name = creditItem(gift.type(), gift.num())) {
            text += formatText(texts.goodsGift, *name, gift.num());
        }
    }
    return text;
}

bool setPrice(auto& entries, int id, const std::string& price)
{
    const auto entry = std::find_if(entries.begin(), entries.end(), [id](const auto& each) { return each.id == id; });
    if (entry != entries.end())
        entry->param = price;
    return entry != entries.end();
}

void storePrices(const std::string& prices)
{
    LOG_INFO("store prices:%s", prices.c_str());
    std::vector<std::string> pieces;
    tools::My_SplitString(prices, ',', pieces);
    globalData().m_storePricesKnown = true;
    app::shopmallConfig& shop = globalData().m_shopmallConfig;
    // The text alternates id and price: "3,$0.99,7,$1.99" has pairs starting at 0 and 2. Testing
    // `i + 1` drops a last id without a price, and an empty list ends the loop at once without
    // wrapping below zero.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        LOG_INFO("product:%s price:%s", pieces[i].c_str(), pieces[i + 1].c_str());
        const int id = tools::leadingInt(pieces[i]);
        // The tools are tried only when no coin entry has the id, so an id in both lists would
        // price the coin entry alone.
        if (!setPrice(shop.coin, id, pieces[i + 1]))
            setPrice(shop.tools, id, pieces[i + 1]);
    }
}

} // namespace

PayCenter* PayCenter::getInstance()
{
    static PayCenter instance;
    return &instance;
}

bool PayCenter::GetInGame(bool& inGame, tools::Session*& session)
{
    // Both results are set before the checks, so they are filled in even when false is returned;
    // the session may then be null.
    inGame = isAtTable();
    session = inGame ? fish::tableModel().GetRoomSession() : hall::model().GetSession().get();
    CHECK_PTR(session, false);
    CHECK_TRUE(session->IsValid(), false);
    return true;
}

bool PayCenter::requireBilling() const
{
    bool inGame = false;
    tools::Session* session = nullptr;
    // The prompt needs a valid session, but the answer does not: without one the billing state is
    // still returned, with no prompt.
    if (!m_billingReady && GetInGame(inGame, session))
        prompt("Didn't detect out Google payment , please install");
    return m_billingReady;
}

void PayCenter::payItem(int itemType, int itemId, int count)
{
    bool inGame = false;
    tools::Session* session = nullptr;
    if (!requireBilling())
        return;
    LOG_INFO("starting a purchase");
    // Once billing is ready, `requireBilling` skips its session check, so the check has to be made
    // here.
    if (!GetInGame(inGame, session))
        return;
    com_protocol::GetOverseasRechargeTransactionReq request;
    request.set_item_type(itemType);
    request.set_item_id(itemId);
    request.set_item_count(count);
    request.set_os_type(globalData().m_globalConfig.ClientType);
    LOG_INFO("purchase of type:%d id:%d count:%d os:%u", itemType, itemId, count, request.os_type());
    session->send(inGame ? +room_msg::PurchaseReq : +lobby_msg::PurchaseReq, request);
}

void PayCenter::OnPay(const void* data, int length)
{
    LOG_INFO("the transaction has arrived");
    com_protocol::GetOverseasRechargeTransactionRsp rsp;
    if (!tools::parseBody(rsp, data, length))
        return;
    if (rsp.result() != 0)
        LOG_ERROR("the server refused the purchase, result:%d", rsp.result());
    else if (GooglePlay(std::to_string(rsp.item_id()), clampToInt(rsp.item_amount()), rsp.recharge_transaction()))
        LOG_INFO("product %u is with the store", rsp.item_id());
}

bool PayCenter::GooglePlay(const std::string& productId, int amount, const std::string& transactionId)
{
    return app::device().buyItem(productId, amount, transactionId);
}

void PayCenter::HandleGooglePayResult(const StoreResult& result)
{
    LOG_INFO("store result:%d", result.result);
    // The task holds a copy of the result, since the caller's object may be gone when it runs.
    engine::scheduler().post([this, result] { checkWithServer(result); });
}

// For the lobby, the login flag is read only after `GetInGame` has succeeded, which rules out a
// null session.
void PayCenter::checkWithServer(const StoreResult& result)
{
    bool inGame = false;
    tools::Session* session = nullptr;
    // A session is valid before its login too, when the server would not know whom to credit.
    if (!GetInGame(inGame, session) || !(inGame || hall::model().GetSession()->m_loggedIn)) {
        // Only a paid result is held for later; any other has nothing to credit and is dropped.
        if (result.result != kPaid)
            return;
        LOG_INFO("holding the payment until there is a session");
        m_heldResults.push_back(result);
        // Clearing first leaves one observer for each of the three arrivals, however many payments
        // are held.
        m_awaitingSession.clear();
        using namespace app::notify;
        for (const auto arrival : {kLoginSuccess, kWillEnterGame, kGameBackHallSuccess})
            m_awaitingSession.add(arrival, [this] { checkHeldResults(); });
        return;
    }

    com_protocol::OverseasRechargeResultCheckReq request;
    request.set_result(result.result);
    request.set_recharge_transaction(result.transactionId);
    request.set_money(result.money);
    request.set_order_id(result.orderId);
    request.set_package_name(result.packageName);
    request.set_product_id(result.productId);
    request.set_purchase_token(result.purchaseToken);
    session->send(inGame ? +room_msg::PurchaseCheckReq : +lobby_msg::PurchaseCheckReq, request);
}

void PayCenter::checkHeldResults()
{
    // The list is emptied before the loop because `checkWithServer` may hold a result again, and
    // appending to the list being walked would break the iteration. A later arrival finds the list
    // empty and does nothing.
    for (const StoreResult& result : std::exchange(m_heldResults, {}))
        checkWithServer(result);
}

void PayCenter::HandleRechargeResultCheckRsp(const void* data, int length)
{
    CheckAnswer rsp;
    if (!tools::parseBody(rsp, data, length))
        return;
    const app::globalStringConfig& texts = globalData().m_stringConfig;
    if (rsp.result() != 0) {
        prompt(texts.buyfailed);
        LOG_INFO("the purchase failed its check, result:%d", rsp.result());
        return;
    }

    // Building the text is also what credits the gifts, so a branch must call this exactly once,
    // after crediting the purchase itself; a second call would give the gifts twice.
    const auto finish = [&rsp](const std::string& bought) {
        prompt(tools::utf8Truncate(bought + creditGifts(rsp), kMaxPromptBytes));
    };
    if (rsp.item_type() == kItem) {
        const std::string* name = creditItem(rsp.item_id(), rsp.item_amount());
        if (!name)
            return;
        finish(formatText(texts.buyitemsuccess, *name, rsp.item_amount()));
    } else if (rsp.item_type() == kGold) {
        creditGold(rsp.item_amount());
        finish(formatText(texts.buycoinsuccess, rsp.item_amount()));
    }
    // Posted after the crediting, so that listeners read the new amounts.
    engine::post(app::notify::kRechargeFinished, {clampToInt(rsp.item_id()), clampToInt(rsp.item_type())});
    LOG_INFO("purchased id:%u count:%u amount:%u", rsp.item_id(), rsp.item_count(), rsp.item_amount());
}

void PayCenter::SetGooglePayInit(bool ready)
{
    // The flag and the query share one task in this order, because `QueryInventory` tests the flag
    // through `requireBilling`.
    engine::scheduler().post([this, ready] {
        m_billingReady = ready;
        if (ready)
            QueryInventory();
    });
}

bool PayCenter::QueryInventory()
{
    if (!requireBilling())
        return false;
    std::string ids;
    // A comma follows each id, the last one too: tools 3 and 4 and coin entry 7 give "3,4,7,".
    for (const app::_toolsConfig& entry : globalData().m_shopmallConfig.tools)
        ids += std::to_string(entry.id) + ',';
    for (const app::_coinConfig& entry : globalData().m_shopmallConfig.coin)
        ids += std::to_string(entry.id) + ',';
    LOG_INFO("asking the store for the prices of %s", ids.c_str());
    return GoogleQueryInventory(ids);
}

bool PayCenter::GoogleQueryInventory(const std::string& productIds)
{
    return app::device().queryInventory(productIds);
}

void PayCenter::HandleGooglePayQueryInventoryResults(const std::string& prices)
{
    LOG_INFO("the store's prices have arrived");
    // Copied for the same reason as a store result: the caller's string may be gone when the task
    // runs.
    engine::scheduler().post([prices] { storePrices(prices); });
}
