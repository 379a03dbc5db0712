#include "game/commonView/UIHelp.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "game/app/App.h"
#include "game/commonView/ScreenKit.h"
#include "game/tools/Format.h"
#include "game/tools/NodeFunc.h"
#include "game/tools/ui/ViewKit.h"

using namespace engine;
using namespace tools::ui;

namespace {

enum PropertyTag { kPropertyIcon = 2535, kPropertyText = 2536 };
enum FishTag { kFishIcon = 2514, kFishName = 2515, kFishRate = 2530 };

constexpr float kPopInScale = 0.7f;
constexpr int kPageZ = 5;
constexpr int kArrowZ = 10;
constexpr int kFishInRow = 4;
constexpr float kFishRowHeight = 110;

/// An icon that is missing has been logged, and its entry is still worth reading.
void showIcon(const Node* entry, int tag, const std::string& picture)
{
    if (auto* icon = childOf<ImageView>(entry, tag, "icon"))
        icon->setPicture(picture);
}

} // namespace

bool UIHelp::init()
{
    addChild(tools::CreateGreyBgSprite());
    m_root = addCenteredLayout(*this, "module/UIHelp.json");
    m_fishes = namedIn<ListView>(m_root, "listView");
    if (!m_fishes)
        return false;
    m_root->setTag(kRoot);
    onClick(namedIn<Button>(m_root, "closeButton"), [this] { closeItemCallBack(); });
    bindTab(namedIn<Button>(m_root, "propertyButton"));
    bindTab(namedIn<Button>(m_root, "fishesButton"));
    bindTab(namedIn<Button>(m_root, "aboutButton"));
    bindTab(m_root->find<Button>("helpButton")); // a package may do without it

    initHelpText();
    if (!initAbout() || !initProperty() || !initFishes())
        return false;
    commanButtonCallBack(kFishesTab);

    swallowTouches(*this);
    tools::ShowActionUI(m_root, kPopInScale);
    return true;
}

void UIHelp::bindTab(Button* tab)
{
    onClick(tab, [this, tab] { commanButtonCallBack(tab->tag()); });
}

void UIHelp::initHelpText()
{
    Label* text = m_root->addChild(makeLabel(app::globalData().m_helpAbout.help, 28), kPageZ, kHelpText);
    text->setAnchor({});
    text->setPosition(260, 40);
    text->setDimensions({650, 550});
    text->setAlignment(Align::Left, VAlign::Bottom);
    m_helpText = text;
}

bool UIHelp::initAbout()
{
    m_about = m_root->addChild(loadLayout("module/About.json"), kPageZ, kAbout);
    CHECK_PTR_AS("about", m_about, false);
    m_about->setPosition(245, 32.5);
    return true;
}

bool UIHelp::initProperty()
{
    m_arrow = m_root->addChild(Sprite::create("module/common/xiala.png"), kArrowZ, kArrow);
    CHECK_PTR_AS("arrow", m_arrow, false);
    m_arrow->setPosition(m_root->width() / 2 + 80, 20);
    m_arrow->setScale(0.5f);

    m_properties = m_root->addChild(ListView::create({645, 547}), kPageZ, kPropertyList);
    m_properties->setPosition(260, 15);
    m_properties->onScroll([this](ScrollEvent event) { onListMoveItemEvent(event); });
    for (const app::S_Help_Property& property : app::globalData().m_helpProperties) {
        const Node* item = m_properties->addChild(loadLayout("module/UIHelp_4.json"));
        CHECK_PTR(item, false);
        setText(item, kPropertyText, "txt", property.txt);
        showIcon(item, kPropertyIcon, property.icon);
    }
    return true;
}

bool UIHelp::initFishes()
{
    Node* row = nullptr;
    int column = 0;
    for (const app::S_Help_Fishes& fish : app::globalData().m_helpFishes) {
        if (column == 0)
            row = m_fishes->addChild(Panel::create({m_fishes->width(), kFishRowHeight}));
        Node* cell = row->addChild(loadLayout("module/fish.json"));
        CHECK_PTR(cell, false);
        cell->setAnchor({0, 0.5});
        cell->setPosition(row->size().center() + Vec2((column - kFishInRow / 2) * cell->width(), 0));
        setText(cell, kFishName, "name", fish.name);
        setText(cell, kFishRate, "mul", tools::formatText("X%d", fish.mul));
        showIcon(cell, kFishIcon, fish.icon);
        column = (column + 1) % kFishInRow;
    }
    return true;
}

void UIHelp::commanButtonCallBack(int tab)
{
    if (tab == m_currentTab || !screen_kit::selectTab(m_root, m_currentTab, tab, "newBtn"))
        return;
    m_currentTab = tab;

    m_fishes->setVisible(tab == kFishesTab);
    m_helpText->setVisible(tab == kHelpTab);
    m_about->setVisible(tab == kAboutTab);
    m_properties->setVisible(tab == kPropertyTab);
    m_arrow->setVisible(tab == kPropertyTab);
    m_properties->jumpToStart();
}

void UIHelp::onListMoveItemEvent(ScrollEvent event)
{
    // The list may still be gliding when its tab is left.
    m_arrow->setVisible(m_properties->isVisible() && event != ScrollEvent::ReachedEnd);
}

void UIHelp::closeItemCallBack()
{
    run(act::removeSelf());
}
