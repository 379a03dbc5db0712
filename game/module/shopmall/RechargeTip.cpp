/*
 * Fills the tip with the pack's gold, its price if the look asks for it, and a row of gifts.
 * initTip first copies the offer, because the price, the gift row and the OK button all read
 * m_offer. The pieces are then placed from left to right, each by the width of the one before. A
 * required piece that is missing makes initTip return false.
 */
#include "game/module/shopmall/RechargeTip.h"

#include "game/app/App.h"
#include "game/game_platform/PayCenter.h"
#include "game/module/shopmall/ShopKit.h"
#include "game/tools/Format.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/ui/ViewKit.h"

namespace {

using namespace engine;
using namespace shop_kit;
using namespace tools::ui;

enum Tag { kContent = 5, kCloseButton = 6, kOkButton = 7, kPrice = 14, kLayout = 40 };

constexpr char kGoldCaption[] = "module/common/jinbiText2.png";
constexpr float kGiftScale = 0.7f;
constexpr float kItemTextScale = 1.2f;

// The caption follows 4 behind the number, so more digits push it to the right. The block is
// returned because the gift row is placed beside it.
Node* addCoinBlock(Node& content, unsigned gold)
{
    Node* coinBg =
        pin(content, Sprite::create("module/UIRechargeTip/sclw.png"), kLeftMiddle, {0, content.height() / 2});
    CHECK_PTR(coinBg, nullptr);
    const Ref<Node> coinsNum = goldenNumber(gold);
    CHECK_PTR(coinsNum, nullptr);
    pin(*coinBg, coinsNum, kLeftMiddle, {24, coinsNum->height() + 20});
    CHECK_PTR_AS("coinsText", pin(*coinBg, Sprite::create(kGoldCaption), kLeftMiddle, rightOf(*coinsNum, 4)), nullptr);
    return coinBg;
}

Ref<Node> goldGift(std::int64_t total, float numberX)
{
    const Ref<Node> giftItem = Sprite::create("module/common/jinbi5.png");
    CHECK_PTR(giftItem, nullptr);
    const Ref<Node> coinsNumGift = goldenNumber(total);
    CHECK_PTR(coinsNumGift, nullptr);
    // The x comes from the derived tip's look, while the height follows from the digits.
    pin(*giftItem, coinsNumGift, kLeftMiddle, {numberX, coinsNumGift->height() + 8});
    Node* coinsTextGift = pin(*giftItem, Sprite::create(kGoldCaption), kLeftMiddle, rightOf(*coinsNumGift, 0));
    CHECK_PTR(coinsTextGift, nullptr);
    coinsTextGift->setScale(0.8f);
    return giftItem;
}

Ref<Node> itemGift(const GiftInfo& gift)
{
    const app::S_Items_Info* itemConfig = app::globalData().getItemInfo(static_cast<int>(gift.type));
    CHECK_PTR(itemConfig, nullptr);
    const Ref<Node> giftItem = Sprite::create(itemConfig->icon);
    CHECK_PTR(giftItem, nullptr);
    // An item without a caption picture is shown as its icon alone, with no count either.
    if (itemConfig->icon_text.empty())
        return giftItem;

    const Ref<Node> coinsTextGift = Sprite::create(itemConfig->icon_text);
    CHECK_PTR(coinsTextGift, nullptr);
    // Centred half its own height below the icon's lower edge, so it hangs under the icon. The "x"
    // and the count then follow on the same line.
    pin(*giftItem, coinsTextGift, kLeftMiddle, {0, -coinsTextGift->height() / 2})->setScale(kItemTextScale);
    const Node* times = pin(*giftItem, makeLabel("x", 25), kLeftMiddle, rightOf(*coinsTextGift, 4));
    Node* coinsNumGift = pin(*giftItem, goldenNumber(gift.num), kLeftMiddle, rightOf(*times, 4));
    CHECK_PTR(coinsNumGift, nullptr);
    coinsNumGift->setScale(kItemTextScale);
    return giftItem;
}

std::string storePriceOf(unsigned packId)
{
    for (const app::_coinConfig& entry : app::globalData().m_shopmallConfig.coin) {
        if (static_cast<unsigned>(entry.id) == packId)
            return entry.param;
    }
    // An id that the configuration does not list gives an empty text.
    return {};
}

} // namespace

bool RechargeTip::initTip(const ItemInfo& offer, Look look)
{
    m_offer = offer;
    Node* layout = addCenteredLayout(*this, "module/UIRechargeTip_1.json");
    // A false from either binding has to end the work here, since the layout is used below without
    // a further test.
    if (!bindButton(layout, kOkButton, "okBtn", [this] { ok_commit(); }) ||
        !bindButton(layout, kCloseButton, "closeBtn", [this] { close(); }))
        return false;
    layout->setTag(kLayout);

    Node* content = childOf(layout, kContent, "contentBg");
    const Node* coinBlock = content ? addCoinBlock(*content, offer.num) : nullptr;
    if (!coinBlock || (look.showsPrice && !showPrice(*layout)))
        return false;
    // A pack without gifts skips the whole row, marker included, and still succeeds. Otherwise the
    // row starts 32 to the right of the coin block and 50 lower.
    if (!offer.gifts.empty() && !addGiftRow(*content, rightOf(*coinBlock, 32) - Vec2(0, 50), look.goldGiftNumberX))
        return false;
    tools::ShowActionUI(layout, 0.8f);
    return true;
}

bool RechargeTip::showPrice(const Node& layout) const
{
    // Digits from a picture could not show the store's currency sign.
    const bool fromStore = app::globalData().m_storePricesKnown && layout.child<Label>(kPrice);
    // The store's text needs a Label in the layout. With another kind of node, or while store
    // prices are unknown, the server's price is shown without its fraction: 6.99 reads 6.
    return setText(&layout, kPrice, "priceNumText",
                   fromStore ? storePriceOf(m_offer.id) : tools::formatText("%.0f", std::trunc(m_offer.price)));
}

bool RechargeTip::addGiftRow(Node& content, Vec2 start, float goldNumberX) const
{
    Vec2 next = start;
    // Puts a piece at `next` and moves `next` on by the scaled width and the gap: a piece 100 wide
    // with a gap of 5 takes 0.7 * 100 + 5 = 75. A missing piece gives false and moves nothing.
    const auto append = [&](const Ref<Node>& piece, float gap) {
        if (!pin(content, piece, kLeftMiddle, next))
            return false;
        piece->setScale(kGiftScale);
        next.x += kGiftScale * piece->width() + gap;
        return true;
    };

    CHECK_PTR_AS("give", append(Sprite::create(kGiftMarker), 32), false);
    for (const GiftInfo& gift : m_offer.gifts) {
        // The addresses tell the first gift from the rest, so `gift` must stay a reference. Two
        // gifts give marker, gift, plus, gift.
        if (&gift != &m_offer.gifts.front())
            CHECK_PTR_AS("jiaHao", append(Sprite::create("module/UIRechargeTip/jiahao2.png"), 5), false);
        const bool isGold = gift.type == enItemsType_gold;
        // A gift of gold shows the pack and the gift together: 10000 with a gift of 2000 reads
        // 12000. Adding in 64 bits keeps large counts from wrapping round.
        if (!append(isGold ? goldGift(std::int64_t{m_offer.num} + gift.num, goldNumberX) : itemGift(gift), 5))
            return false;
    }
    return true;
}

void RechargeTip::close()
{
    run(act::removeSelf());
}

void RechargeTip::ok_commit() const
{
    // The same payment that ShopScreen starts directly for a pack that is not one-time.
    PayCenter::getInstance()->payItem(PayCenter::kGold, static_cast<int>(m_offer.id), 1);
}
