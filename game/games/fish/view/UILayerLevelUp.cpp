// The panel that greets a new level and lists its awards.
#include "engine/scene/Particles.h"
#include "engine/ui/ListView.h"
#include "game/games/fish/view/Motion.h"
#include "game/games/fish/view/TableParts.h"
#include "game/games/fish/view/UILayer.h"
#include "game/tools/ui/ViewKit.h"

namespace fish {

using namespace engine;
using namespace tools::ui;

namespace {

// Higher than the orders of 30 to 42 used for the items thrown across the table, so the panel
// covers them.
constexpr int kPanelZ = 100;
constexpr int kParticlesZ = 101;
enum Tag { kRays = 121, kParticleHolder = 122, kAwardList = 123, kOkButton = 126, kLevelNumber = 128 };

constexpr float kRowHeight = 124;
constexpr float kAwardGap = 50;
constexpr std::size_t kAwardsPerRow = 3;

/// Lays awards out in the rows of a list, each row centred.
class AwardRows {
public:
    // Opening a row at once means that m_strip is set before the first add. The list therefore
    // holds one empty row even when there are no awards.
    explicit AwardRows(ListView& list) : m_list(list) { beginRow(); }

    /// False, and logged under `name`, when the picture is missing.
    bool add(const std::string& picture, int count, const char* name)
    {
        const auto icon = Sprite::create(picture);
        CHECK_PTR_AS(name, icon, false);
        // Compares the old count and then raises it: with three awards in the row, the fourth
        // opens a new row and becomes its first. A missing picture has already returned above and
        // takes no slot.
        if (m_awards++ == kAwardsPerRow) {
            beginRow();
            m_awards = 1;
        }
        const auto label = makeLabel("x" + std::to_string(count), 24);
        // The first award starts at the left edge; later ones follow the strip's current width
        // plus the gap.
        const float x = m_awards == 1 ? 0 : m_strip->width() + kAwardGap;
        place(*m_strip, icon, {x, 0})->setAnchor({});
        place(*m_strip, label, {x + icon->width(), 0})->setAnchor({});
        // Widening the strip keeps the row centred, as its anchor is at the middle. With icons 80
        // and labels 40 wide, one award makes it 120; the second starts at 170 and makes it 290.
        m_strip->setSize({x + icon->width() + label->width(), kRowHeight});
        return true;
    }

    // Looks the icon up in the item's record. The two names tell apart in the log whether the
    // record or its picture was missing.
    bool addItem(int type, int count, const char* recordName, const char* iconName)
    {
        const app::S_Items_Info* item = dataProxy().getItemInfo(type);
        CHECK_PTR_AS(recordName, item, false);
        return add(item->icon, count, iconName);
    }

private:
    void beginRow()
    {
        const auto row = Panel::create({m_list.width(), kRowHeight});
        // The strip is a child of the row, and the row belongs to the list once added, so m_strip
        // stays valid only as long as the list keeps that row.
        m_strip = place(*row, Node::create(), {row->width() / 2, 0});
        m_strip->setAnchor({0.5, 0});
        m_list.addChild(row);
    }

    ListView& m_list;
    Node* m_strip = nullptr;
    std::size_t m_awards = 0; ///< in the last row
};

} // namespace

// Builds the panel without awards and returns the list for them, or null. Rays and particles are
// optional, whereas a missing button, level number or list ends the work, even though the panel is
// already on screen by then.
ListView* UILayer::showLevelPanel(int level)
{
    Panel* panel = addCenteredLayout(*this, "games/fish/upLevel/UpLevel_1.json", kPanelZ);
    if (!panel)
        return nullptr;
    panel->setAnchor(kCenter);
    panel->setPosition(m_visibleSize.center());
    panel->setRotation(uprightInLayer());

    if (Node* rays = panel->child(kRays))
        rays->run(spinForever(4));
    // The button lives inside the panel it removes, so the plain pointer is valid whenever it can
    // be pressed.
    if (!bindButton(panel, kOkButton, "okBtn", [panel] { panel->removeFromParent(); }))
        return nullptr;
    if (Node* holder = panel->child(kParticleHolder))
        place(*holder, Particles::create("games/fish/upLevel/upLvLiZhiEffect.plist"), holder->size().center(),
              kParticlesZ);
    if (!setText(panel, kLevelNumber, "lvNum", std::to_string(level)))
        return nullptr;
    return childOf<ListView>(panel, kAwardList, "awardList");
}

// Lists the awards in the order given. The first one that cannot be shown ends the listing, and
// those before it stay.
void UILayer::upLevelEffect(int level, int, const std::vector<S_GetItemInfo>& awards)
{
    ListView* list = showLevelPanel(level);
    if (!list)
        return;
    AwardRows rows(*list);
    for (const S_GetItemInfo& award : awards) {
        if (!rows.addItem(award.type, award.num, "itemCfg", "item"))
            return;
    }
}

// The same panel for awards that come as separate counts. The table fixes their order and pairs
// each count with its item type and log names.
void UILayer::upLevelEffect(int level, int coins, int lightCannons, int flowers, int slippers, int misfires,
                            int trumpets, int)
{
    const struct {
        enItemsType type;
        int count;
        const char* recordName;
        const char* iconName;
    } items[] = {
        {enItemsType_lightCannon, lightCannons, "lightInfo", "light"},
        {enItemsType_flower, flowers, "flowerInfo", "flower"},
        {enItemsType_slipper, slippers, "slipperInfo", "slipper"},
        {enItemsType_misfire, misfires, "misfireInfo", "misfire"},
        {enItemsType_trumpet, trumpets, "trumpetInfo", "trumpet"},
    };

    ListView* list = showLevelPanel(level);
    if (!list)
        return;
    AwardRows rows(*list);
    for (const auto& item : items) {
        // A count below 1 is skipped before any lookup, so an item that was not awarded needs no
        // record and cannot stop the listing.
        if (item.count >= 1 && !rows.addItem(item.type, item.count, item.recordName, item.iconName))
            return;
    }
    // Coins come last and have a fixed picture, not an item record, so they bypass addItem.
    if (coins >= 1)
        rows.add("module/common/jinbi3.png", coins, "coinIcon");
}

} // namespace fish
