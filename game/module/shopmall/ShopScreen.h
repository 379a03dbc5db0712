// The shop dialog: three tabs, a grid of offers and the player's counters. A cell is an entry of config/shopmall.xml
// that the server offers at the moment. The lobby and the table each derive their `ShopmallLayer` from it, and say
// which dialogs a press opens. The scene owns it until its close button is pressed.
#pragma once

#include "engine/scene/Layer.h"
#include "game/module/shopmall/ShopmallDynamicConfig.h"

struct S_PropNumChange_Info;
struct S_RechargeFinished_Info;

namespace engine {
class Button;
}

class ShopScreen : public engine::Layer {
public:
    /// A page is known by the tag of its tab.
    enum Page : int { kNoPage = 0, kCoinPage = 304, kToolsPage = 305, kExchangePage = 306 };
    /// A cell's tag is one of these plus the index of its entry.
    enum CellTag : int { kCoinCell = 168, kToolCell = 169, kPhoneCardCell = 170, kGoodsCell = 171 };
    static constexpr int kLayoutTag = 140;
    static constexpr int kRechargeTipTag = 666;

    bool initWithConfig(const shopmallDynamicConfig& config);
    /// Selects the tab and builds its grid anew; without `force`, not when it is selected already.
    void updateView(Page page, bool force);

protected:
    virtual bool takesCoinPress() const { return true; }
    virtual engine::Ref<Node> createRechargeTip(const ItemInfo& offer) const = 0;
    virtual engine::Ref<Node> createPhoneCardDialog(int exchangeId) const = 0;
    virtual engine::Ref<Node> createGoodsDialog(int exchangeId) const = 0;

private:
    using Cells = std::vector<engine::Ref<engine::Button>>;

    bool bindTab(Page page, const char* name, void (ShopScreen::*handler)());
    Cells cellsOf(Page page);

    void changePropEvent(const S_PropNumChange_Info& change);
    void OnEventRechargeFinished(const S_RechargeFinished_Info& purchase);

    void close();
    void clickCoinBtn() { updateView(kCoinPage, false); }
    void clickToolsBtn() { updateView(kToolsPage, false); }
    void clickExchangeBtn() { updateView(kExchangePage, false); }
    void coinItemBtn(const ItemInfo& offer);
    static void toolsItemBtn(int entryId);
    void exchangeItemBtn(const ItemInfo& offer);
    void exchangeRealItemBtn(const ItemInfo& offer);

    Node* m_layout = nullptr;
    Page m_curPage = kNoPage;
    // Copies, in which a one-time offer loses its mark once it is bought.
    std::vector<ItemInfo> m_coins;
    std::vector<ItemInfo> m_tools;
    std::vector<ItemInfo> m_phoneCards;
    std::vector<ItemInfo> m_goods;
};
