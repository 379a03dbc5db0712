/*
 * Draws the shop's four kinds of offer as buttons. Each public function prepares a price text and
 * has makeCell lay out what the kinds share: background, icon, title box and price plate. It then
 * fills the title box in its own way. makeCell gives back an empty Cell when a background picture
 * is missing, so the button has to be tested before the title box is used.
 */
#include "game/module/shopmall/OfferCells.h"

#include "game/app/App.h"
#include "game/module/shopmall/ShopKit.h"
#include "game/tools/Format.h"
#include "game/tools/ui/ViewKit.h"

#include <array>

namespace offer_cells {

namespace {

using namespace engine;
using namespace shop_kit;
using tools::formatText;
using tools::ui::makeLabel;
using tools::ui::place;

/// The corner badges, by flag.
constexpr std::array<const char*, 5> s_Item_jiaoBiao = {nullptr, nullptr, "module/shopmall/rexiao.png",
                                                        "module/shopmall/chaozhi.png", "module/shopmall/youhui.png"};

constexpr int kPlateZ = 2;
constexpr int kPriceZ = 3;
constexpr int kTopZ = 10;
constexpr float kTitleFontSize = 22;
constexpr Color kPriceColor{115, 74, 18};
constexpr Color kCountColor{243, 204, 103};
constexpr Color kGoodsNameColor{255, 255, 204};
constexpr float kGlowTurnSeconds = 24;

enum class IconLook { Glowing, Raised };

/// What every cell has. Without a button there is nothing else either; the icon may be missing on its own.
struct Cell {
    // This reference keeps the cell alive. The two plain pointers below are children of the button
    // and are of use only as long as it exists.
    Ref<Button> button;
    Node* icon = nullptr;
    Node* titleBox = nullptr;
};

const app::shopmallConfig& shop()
{
    return app::globalData().m_shopmallConfig;
}

void addGlow(Node& icon)
{
    // Turns a full circle every 24 seconds, without end. If the picture is missing, the icon just
    // goes without a glow.
    if (Node* glow = place(icon, Sprite::create("module/common/shanguang.png"), icon.size().center(), -1))
        glow->run(act::forever(act::rotateBy(kGlowTurnSeconds, 360)));
}

Cell makeCell(const std::string& iconPath, IconLook look, const std::string& price)
{
    const Ref<Button> button = Button::create("module/shopmall/shopback.png");
    const Ref<NineSlice> titleBox = NineSlice::create("module/common/boxBg1.png");
    const Ref<Sprite> plate = Sprite::create("module/common/btn2.png");
    // Tested before anything is attached, so no half-built cell gets out. The callers see a null
    // button and return null themselves.
    if (!button || !titleBox || !plate) {
        LOG_ERROR("Button::create failed iconPath:%s", iconPath.c_str());
        return {};
    }
    const Size size = button->size();

    // Left out of the test above: a wrong icon path still gives a cell with its title and price. A
    // raised icon sits 10 above the middle.
    Node* icon = place(*button, Sprite::create(iconPath), size.center() + Vec2(0, look == IconLook::Raised ? 10 : 0));
    if (icon && look == IconLook::Glowing)
        addGlow(*icon);

    // Worked out from the box's size as loaded, so this has to come before setSize gives it a new
    // width.
    titleBox->setInsets(Insets{60, 20, titleBox->width() - 61, titleBox->height() - 21});
    titleBox->setSize({size.width - 18, titleBox->height()});
    pin(*button, titleBox, {0.5, 1}, {size.width / 2, size.height - 6});

    pin(*button, plate, {0.5, 0}, {size.width / 2, 10}, kPlateZ);
    Label* priceLabel = place(*plate, Label::create(price, 25), plate->size().center(), kPriceZ);
    priceLabel->setColor(kPriceColor);
    // Keeps a long price text on the plate, with 12 to spare at each side.
    priceLabel->setMaxWidth(plate->width() - 24);
    return {button, icon, titleBox};
}

std::string moneyPrice(const std::string& storePrice, const ItemInfo& offer)
{
    // The store's own text is shown as it stands once it is known. Until then the server's price
    // follows the configured sign with two decimals, so 6 reads 6.00.
    return app::globalData().m_storePricesKnown ? storePrice : formatText("%s%.2f", shop().rmbflag, offer.price);
}

void addNameAndCount(Node& titleBox, const std::string& name, Color nameColor, unsigned count, float countFontSize)
{
    // Set 20 left of the middle to make room for the count, which starts 3 past the name's right
    // edge and so moves with its length. A name at x 80 that is 60 wide puts the count at 80 + 30
    // + 3 = 113.
    const Node* title =
        place(titleBox, makeLabel(name, kTitleFontSize, nameColor), titleBox.size().center() - Vec2(20, 0), kTopZ);
    pin(titleBox, makeLabel(formatText("x%d", count), countFontSize, kCountColor), kLeftMiddle,
        title->position() + Vec2(title->width() / 2 + 3, 0), kTopZ);
}

void addAmount(Node& titleBox, unsigned gold)
{
    Node* coin = pin(titleBox, Sprite::create("module/common/jinbi.png"), {0, 0}, {6, 3}, kTopZ);
    // The amount is placed by the coin's width, so without the coin it is left out too.
    CHECK_PTR(coin);
    coin->setScale(0.65f);
    pin(titleBox, makeLabel(std::to_string(gold), kTitleFontSize), kLeftMiddle,
        {coin->width() + 6, titleBox.height() / 2}, kTopZ);
}

void addBonus(Node& cell, unsigned gold)
{
    const Node* marker = pin(cell, Sprite::create(kGiftMarker), kLeftMiddle, {24, cell.height() / 3 + 20}, kPlateZ);
    const Node* number = marker ? pin(cell, goldenNumber(gold), kLeftMiddle, rightOf(*marker, 5), kPlateZ) : nullptr;
    if (!number)
        return;
    // Golden digits would be lost on the heap of gold behind them.
    const Vec2 left = marker->position() + Vec2(marker->width() / 2, 0);
    // The strip runs from the middle of the marker to 14 past the number, and its lower z-order
    // keeps it behind both although it is added last. With a marker 40 wide, it starts at 24 + 20
    // = 44. A number 54 wide starts at 24 + 40 + 5 = 69 and ends at 123, so the strip is 137 - 44
    // = 93 wide.
    pin(cell, NineSlice::create("module/shopmall/bonus.png", {rightOf(*number, 14).x - left.x, 38}), kLeftMiddle, left,
        kPlateZ - 1);
}

} // namespace

Ref<Button> coinPack(const app::_coinConfig& entry, const ItemInfo& offer)
{
    const Cell cell = makeCell(entry.icon, IconLook::Glowing, moneyPrice(entry.param, offer));
    if (!cell.button)
        return nullptr;
    Button& button = *cell.button;
    addAmount(*cell.titleBox, offer.num);
    // The size test has to come first, as the flag is used as an index. Flags 0 and 1 have null
    // entries and 5 or more is out of range, so 2, 3 and 4 are the ones that give a badge.
    if (offer.flag < s_Item_jiaoBiao.size() && s_Item_jiaoBiao[offer.flag])
        pin(button, Sprite::create(s_Item_jiaoBiao[offer.flag]), {1, 1}, {button.width() - 8, button.height() - 50},
            kTopZ);

    // A one-time pack with a gift of whatever type changes its background and hides the icon;
    // doing so again for a second gift alters nothing. In other packs a gift of gold gets a bonus
    // strip, and gifts of other types are not shown.
    for (const GiftInfo& gift : offer.gifts) {
        if (offer.flag == kOneTime) {
            button.setPictures("module/shopmall/shoucongback.png");
            if (cell.icon)
                cell.icon->setVisible(false);
        } else if (gift.type == enItemsType_gold) {
            addBonus(button, gift.num);
        }
    }
    return cell.button;
}

Ref<Button> itemPack(const app::_toolsConfig& entry, const ItemInfo& offer)
{
    const Cell cell = makeCell(entry.icon, IconLook::Raised, moneyPrice(entry.param, offer));
    if (cell.button)
        addNameAndCount(*cell.titleBox, entry.name, kWhite, offer.num, kTitleFontSize);
    return cell.button;
}

Ref<Button> phoneCard(const app::_exchangeConfig& entry, const ItemInfo& offer)
{
    const Cell cell = makeCell(entry.icon, IconLook::Glowing, formatText("%.0f%s", offer.price, shop().phonecardnum));
    // The plate shows the price as a count, and the title box shows `num` as money. A price of 50
    // and a num of 5 read as 50 with the phonecardnum text, and as the currency sign with 5.
    if (cell.button)
        place(*cell.titleBox, makeLabel(formatText("%s%d", shop().rmbflag, offer.num), 26),
              cell.titleBox->size().center(), kTopZ);
    return cell.button;
}

Ref<Button> goods(const app::_exchangeReadItemConfig& entry, const ItemInfo& offer)
{
    // The fraction is cut off before the format can round it: 99.6 is shown as 99, not 100.
    const Cell cell =
        makeCell(entry.icon, IconLook::Glowing, formatText("%.0f%s", std::trunc(offer.price), shop().exchangeNum));
    if (cell.button)
        addNameAndCount(*cell.titleBox, entry.name, kGoodsNameColor, offer.num, 16);
    return cell.button;
}

} // namespace offer_cells
