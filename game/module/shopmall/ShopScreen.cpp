/*
 * Runs the shop dialog on its own copies of the server's offers, one page at a time. A tab press
 * leads to updateView, which selects the tab, has cellsOf build the page's buttons and fillGrid
 * lay them out. A press on a cell leads to a payment, a recharge tip or an exchange form. The
 * cells' handlers point into the offer vectors, so these must not be resized or replaced while
 * such cells are in use.
 */
#include "game/module/shopmall/ShopScreen.h"

#include "engine/ui/ListView.h"
#include "game/app/App.h"
#include "game/app/Notifications.h"
#include "game/commonView/SceneViewManage.h"
#include "game/commonView/ScreenKit.h"
#include "game/game_platform/PayCenter.h"
#include "game/module/shopmall/OfferCells.h"
#include "game/module/shopmall/ShopKit.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/ui/ViewKit.h"

namespace {

using namespace shop_kit;
using namespace tools::ui;

enum Tag { kGoldText = 300, kVoucherText = 301, kPhoneCardText = 302, kCloseButton = 303, kGrid = 307 };

constexpr std::size_t kColumns = 3;

// Null means that the server does not offer the entry, and cellsOf then leaves it out. With a
// repeated id the first offer is taken.
const ItemInfo* offerWithId(const std::vector<ItemInfo>& offers, int id)
{
    for (const ItemInfo& offer : offers) {
        if (offer.id == static_cast<unsigned>(id))
            return &offer;
    }
    return nullptr;
}

/// The id under which the server offers an entry.
int offerIdOf(const auto& entry)
{
    return entry.id;
}

// Chosen over the template above because it is an ordinary function. Tools are looked up by
// typeId, yet toolsItemBtn gets the entry's id, so the two must not be mixed up.
int offerIdOf(const app::_toolsConfig& entry)
{
    return entry.typeId;
}

void fillGrid(engine::ListView& list, const std::vector<engine::Ref<engine::Button>>& cells)
{
    engine::Node* row = nullptr;
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const engine::Size cell = cells[n]->size();
        const std::size_t column = n % kColumns;
        // Every third cell opens a new row, which takes its height from that cell. Seven cells
        // give rows of 3, 3 and 1.
        if (column == 0)
            row = list.addChild(engine::Panel::create({list.width(), cell.height}));
        // Spreads the columns so that the first touches the list's left edge and the last its
        // right. A list 620 wide with cells 200 wide gives a step of 210, and middles at 100, 310
        // and 520.
        const float step = (list.width() - cell.width) / (kColumns - 1);
        place(*row, cells[n], cell.center() + engine::Vec2(step * column, 0));
    }
}

/// Tells the player when the price is too high.
bool canAfford(const ItemInfo& offer, enPropNumType currency, const std::string& refusal)
{
    // A price equal to what the player has is still accepted.
    const bool enough = offer.price <= static_cast<float>(app::globalData().getPropNum(currency));
    if (!enough)
        SceneViewManage::PopupPromptBox(refusal);
    return enough;
}

} // namespace

bool ShopScreen::initWithConfig(const shopmallDynamicConfig& config)
{
    // The copies must be in place before updateView builds the first cells below. They are also
    // where a used-up one-time offer is marked.
    m_coins = config.coins;
    m_tools = config.tools;
    m_phoneCards = config.phoneCards;
    m_goods = config.goods;
    m_layout = addCenteredLayout(*this, "module/Shopmall.json");
    if (!bindButton(m_layout, kCloseButton, "closeBtn", [this] { close(); }) ||
        !bindTab(kCoinPage, "coinBtn", &ShopScreen::clickCoinBtn) ||
        !bindTab(kToolsPage, "toolsBtn", &ShopScreen::clickToolsBtn))
        return false;
    // A layout may do without the exchange page, whereas a missing close button or one of the
    // other two tabs makes the whole dialog fail.
    if (m_layout->child(kExchangePage))
        bindTab(kExchangePage, "exchangeBtn", &ShopScreen::clickExchangeBtn);
    m_layout->setTag(kLayoutTag);

    // Gold starts from the global data and the other two from the server's configuration; later
    // changes of all three come through changePropEvent.
    setOptionalText(*m_layout, kGoldText, app::globalData().getPropNum(enPropNumType_gold));
    setOptionalText(*m_layout, kVoucherText, config.voucherNumber);
    setOptionalText(*m_layout, kPhoneCardText, config.phoneCardNumber);
    observe(app::notify::kChangePropNumberValue, std::bind_front(&ShopScreen::changePropEvent, this));
    observe(app::notify::kRechargeFinished, std::bind_front(&ShopScreen::OnEventRechargeFinished, this));

    updateView(kCoinPage, false);
    tools::ShowActionUI(m_layout, 0.8f);
    return true;
}

bool ShopScreen::bindTab(Page page, const char* name, void (ShopScreen::*handler)())
{
    auto* tab = childOf<engine::Button>(m_layout, page, name);
    if (!tab)
        return false;
    tab->onTouch([this, handler](engine::TouchPhase phase) {
        // Acts as soon as the tab is touched and ignores the later phases, so that one tap does
        // not call the handler several times.
        if (phase != engine::TouchPhase::Began)
            return;
        app::App::ClickBtn_MusicEffect();
        (this->*handler)();
    });
    return true;
}

void ShopScreen::close()
{
    run(engine::act::removeSelf());
}

void ShopScreen::updateView(Page page, bool force)
{
    // The open page is not built again unless `force` is set, which is for offers that have
    // changed. If the tab cannot be selected, m_curPage and the grid stay as they are.
    if ((page == m_curPage && !force) || !screen_kit::selectTab(m_layout, m_curPage, page, "newbtn"))
        return;
    m_curPage = page;
    auto* list = childOf<engine::ListView>(m_layout, kGrid, "listview");
    if (!list)
        return;
    // Without this the new page's rows would be added after the old ones.
    list->removeAllChildren();
    fillGrid(*list, cellsOf(page));
    list->jumpToStart();
}

ShopScreen::Cells ShopScreen::cellsOf(Page page)
{
    Cells cells;
    // Goes through the configured entries, so their order, not the server's, is the order in the
    // grid. An entry without an offer, or whose cell could not be made, is passed over.
    const auto add = [&cells](const auto& entries, const std::vector<ItemInfo>& offers, CellTag firstTag, auto makeCell,
                              auto press) {
        for (int i = 0; i < std::ssize(entries); ++i) {
            const ItemInfo* offer = offerWithId(offers, offerIdOf(entries[i]));
            const engine::Ref<engine::Button> cell = offer ? makeCell(entries[i], *offer) : nullptr;
            if (!cell)
                continue;
            // Counts the configured entries, not the cells shown: if entry 1 is passed over, the
            // cells have firstTag and firstTag + 2.
            cell->setTag(firstTag + i);
            // The handler outlives this call, so it copies `press` and the id. The offer is held
            // by pointer into the member vector, so a flag changed there later is seen at the next
            // press.
            onClick(cell, [press, offer, entryId = entries[i].id] { press(*offer, entryId); });
            cells.push_back(cell);
        }
    };

    const app::shopmallConfig& shop = app::globalData().m_shopmallConfig;
    if (page == kCoinPage) {
        add(shop.coin, m_coins, kCoinCell, offer_cells::coinPack,
            [this](const ItemInfo& offer, int) { coinItemBtn(offer); });
    } else if (page == kToolsPage) {
        add(shop.tools, m_tools, kToolCell, offer_cells::itemPack,
            [](const ItemInfo&, int entryId) { toolsItemBtn(entryId); });
    } else if (page == kExchangePage) {
        add(shop.exchangePhoneCard, m_phoneCards, kPhoneCardCell, offer_cells::phoneCard,
            [this](const ItemInfo& offer, int) { exchangeItemBtn(offer); });
        // Goods go into the same list after the phone cards, so they may begin in the middle of a
        // row.
        add(shop.exchangeRealItem, m_goods, kGoodsCell, offer_cells::goods,
            [this](const ItemInfo& offer, int) { exchangeRealItemBtn(offer); });
    }
    return cells;
}

void ShopScreen::changePropEvent(const S_PropNumChange_Info& change)
{
    const std::string value = std::to_string(change.value);
    // Touches only the counter that changed, and ignores kinds that the dialog does not show.
    if (change.type == enPropNumType_gold)
        setText(m_layout, kGoldText, "coinText", value);
    else if (change.type == enPropNumType_voucher)
        setText(m_layout, kVoucherText, "ticketText", value);
    else if (change.type == enPropNumType_phoneCard)
        setText(m_layout, kPhoneCardText, "phoneCardText", value);
}

void ShopScreen::OnEventRechargeFinished(const S_RechargeFinished_Info& purchase)
{
    LOG_INFO("******** OnEventRechargeFinished %d:%d", purchase.itemId, purchase.itemType);
    const bool isItem = purchase.itemType == PayCenter::kItem;
    if (!isItem && purchase.itemType != PayCenter::kGold)
        return;
    // By reference, so that the new flag stays in the member vector and not in a copy.
    for (ItemInfo& offer : isItem ? m_tools : m_coins) {
        if (offer.id != static_cast<unsigned>(purchase.itemId))
            continue;
        // Other offers look the same after a purchase, so there is nothing to rebuild.
        if (offer.flag != offer_cells::kOneTime)
            return;
        // Has to come before updateView, which draws the cell from this flag. From now on a press
        // on the pack pays directly instead of opening the tip.
        offer.flag = offer_cells::kPlain;
        removeChild(kRechargeTipTag);
        // Forced because this page may be the open one already. If another page is open, the shop
        // switches to this one.
        updateView(isItem ? kToolsPage : kCoinPage, true);
    }
}

void ShopScreen::coinItemBtn(const ItemInfo& offer)
{
    if (!takesCoinPress())
        return;
    // The tip is added under a fixed tag, by which OnEventRechargeFinished finds and removes it.
    if (offer.flag == offer_cells::kOneTime)
        CHECK_PTR_AS("rechargeUi", addChild(createRechargeTip(offer), 0, kRechargeTipTag));
    else
        PayCenter::getInstance()->payItem(PayCenter::kGold, static_cast<int>(offer.id), 1);
}

void ShopScreen::toolsItemBtn(int entryId)
{
    PayCenter::getInstance()->payItem(PayCenter::kItem, entryId, 1);
}

void ShopScreen::exchangeItemBtn(const ItemInfo& offer)
{
    // Phone cards are paid from the phone card counter. If it is too low, canAfford has already
    // told the player and no form is opened.
    if (canAfford(offer, enPropNumType_phoneCard, app::globalData().m_shopmallConfig.phoneCardBuGou))
        CHECK_PTR_AS("dialog", addChild(createPhoneCardDialog(static_cast<int>(offer.id))));
}

void ShopScreen::exchangeRealItemBtn(const ItemInfo& offer)
{
    // Goods are paid in vouchers, with a refusal text of their own.
    if (canAfford(offer, enPropNumType_voucher, app::globalData().m_shopmallConfig.exchangeNumBuGou))
        CHECK_PTR_AS("dialog", addChild(createGoodsDialog(static_cast<int>(offer.id))));
}
