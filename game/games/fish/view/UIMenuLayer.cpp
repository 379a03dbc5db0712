// The two bars, and the task button's popups. The item buttons are in UIMenuLayerItems.cpp.
#include "game/games/fish/view/UIMenuLayer.h"

#include "engine/gfx/Pictures.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "game/commonView/ScreenKit.h"
#include "game/games/fish/view/UILuckyDraw.h"
#include "game/games/fish/view/UITaskDialog.h"
#include "game/tools/ui/ViewKit.h"

#include <algorithm>
#include <functional>

namespace fish {

using namespace engine;
using namespace tools::ui;

// Describes one bar, so that addBar can build both with the same code. Tags and names find the
// parts, side sets the direction of the geometry, and the member pointers become the click
// handlers of the pop and hide buttons.
struct UIMenuLayer::BarLayout {
    struct Part {
        Tag tag;
        const char* name;
    };

    const char* file;
    float side; ///< 0 left, 1 right
    // The pop button is looked up under the root but the hide button under the panel, so hiding
    // the panel takes the hide button with it and leaves the pop button.
    Part root, panel, pop, hide;
    void (UIMenuLayer::*onPop)();
    void (UIMenuLayer::*onHide)();
};

namespace {

// Lower than kDialogZ, so the lucky draw covers the bars.
constexpr int kBarZ = 40;
constexpr int kDialogZ = 50;
constexpr float kSlideSeconds = 0.3f;

} // namespace

// The order of the checks matters: the bind methods need the bars from addBar, and addItemButtons
// hangs a count on the auto fire button that bindLeftBar stores. The first failure skips the rest.
bool UIMenuLayer::init()
{
    static constexpr BarLayout left{"games/GameUI_Left.json",      0,
                                    {kLeftBar, "_layout_left"},    {kLeftPanel, "_left_bg"},
                                    {kLeftPop, "leftPopMenuBtn"},  {kLeftHide, "lefthideMenuBtn"},
                                    &UIMenuLayer::pop_LeftMenuBar, &UIMenuLayer::hide_LeftMenuBar};
    static constexpr BarLayout right{"games/GameUI_Right.json",      1,
                                     {kRightBar, "_layout_right"},   {kRightPanel, "_right_bg"},
                                     {kRightPop, "rightPopMenuBtn"}, {kRightHide, "righthideMenuBtn"},
                                     &UIMenuLayer::pop_RightMenuBar, &UIMenuLayer::hide_RightMenuBar};

    pictures().addSheet("games/menu/autoFireStates.plist");
    if (!addBar(m_left, left) || !addBar(m_right, right) || !bindLeftBar() || !bindRightBar() || !addItemButtons())
        return false;
    screen_kit::addNoticeBar(*this, {width() / 2, height() * 7 / 9}, kNoticeBar);
    return true;
}

bool UIMenuLayer::addBar(Bar& bar, const BarLayout& layout)
{
    bar.root = addChild(loadLayout(layout.file), kBarZ, layout.root.tag);
    CHECK_PTR_AS(layout.root.name, bar.root, false);
    bar.panel = childOf(bar.root, layout.panel.tag, layout.panel.name);
    bar.popButton = bindButton(bar.root, layout.pop.tag, layout.pop.name, std::bind_front(layout.onPop, this));
    if (!bar.popButton ||
        !bindButton(bar.panel, layout.hide.tag, layout.hide.name, std::bind_front(layout.onHide, this)))
        return false;

    // On a layer 1280 wide with panels 100 wide, the left bar moves between 0 open and -100
    // closed, the right one between 1280 and 1380. The anchor follows side too, so x is the bar's
    // outer edge in both cases.
    bar.openX = layout.side * width();
    bar.closedX = bar.openX + (layout.side * 2 - 1) * bar.panel->width();
    bar.root->setAnchor({layout.side, 0.5});
    bar.root->setPosition(bar.closedX, height() / 2);
    bar.panel->setVisible(false);
    return true;
}

void UIMenuLayer::Bar::open() const
{
    panel->setVisible(true);
    popButton->setVisible(false);
    // Drops a close that is still sliding; its last step would otherwise hide the panel of a bar
    // that is open again.
    root->stopActions();
    root->run(act::moveTo(kSlideSeconds, {openX, root->position().y}));
}

// The panel stays visible until the slide ends, and then the pop button takes over. The callback
// holds this Bar's address, so the Bar must stay in place within the layer while the action can
// run.
void UIMenuLayer::Bar::close() const
{
    root->stopActions();
    root->run(act::sequence(act::moveTo(kSlideSeconds, {closedX, root->position().y}), act::call([this] {
                                popButton->setVisible(true);
                                panel->setVisible(false);
                            })));
}

bool UIMenuLayer::bindLeftBar()
{
    m_autoFireButton = bindButton(m_left.panel, kAutoFire, "autoFireBtn", autoFire);
    return m_autoFireButton && bindButton(m_left.panel, kShop, "shopMallBtn", openShopmall) &&
           bindButton(m_left.panel, kFriends, "friendBtn", openFriend) &&
           bindButton(m_left.panel, kSettings, "setBtn", openSet);
}

bool UIMenuLayer::bindRightBar()
{
    // A package may do without customer service.
    onClick(m_right.panel->child<Button>(kService), openKeFu);
    // The message, task and free coins buttons hang on the root rather than the panel, so they
    // don't vanish when the panel is hidden.
    m_messageButton = bindButton(m_right.root, kMessages, "msg", openMsg);
    m_messageMark = childOf(m_messageButton, kMessageMark, "haveMsgImage");
    m_taskButton = bindButton(m_right.root, kTasks, "taskBtn", [this] { openTask(); });
    m_freeCoinsButton = bindButton(m_right.root, kFreeCoins, "pocbz", openPocbz);
    if (!m_messageMark || !m_taskButton || !m_freeCoinsButton)
        return false;

    // From here on both nodes are known to exist. The observers come after that check because
    // their handlers use the nodes without testing them.
    m_messageMark->setVisible(false);
    observe(app::notify::kHallHaveNewMsg, [this](bool unread) { MsgStatusChanged(unread); });
    m_freeCoinsButton->setVisible(false);
    observe(app::notify::kShowOrHideFreeGetBtn, [this](bool show) { showOrHideFreeGet(show); });

    return bindButton(m_right.panel, kQuit, "quitBtn", quitRoom) &&
           bindButton(m_right.panel, kFeedback, "fanKuiBtn", openFankui) &&
           bindButton(m_right.panel, kHelp, "helpBtn", openHelp);
}

void UIMenuLayer::SetHaveMsgVisible(bool visible)
{
    m_messageMark->setVisible(visible);
}

Vec2 UIMenuLayer::getMsgBtnWorldPos() const
{
    return m_messageButton->worldPosition();
}

// The button rides on the bar's root, so the result differs between an open, a closed and a
// sliding bar.
Vec2 UIMenuLayer::getLeftPopBtnWorldPos() const
{
    return m_left.popButton->worldPosition();
}

Vec2 UIMenuLayer::getRightPopBtnWorldPos() const
{
    return m_right.popButton->worldPosition();
}

// Works as a toggle: a popup that is still on the bar is dismissed, otherwise the dialog is
// requested by a notification instead of being built here.
void UIMenuLayer::openTask()
{
    if (auto* popup = m_right.root->child<UITaskDialog>(kTaskPopup))
        popup->dismiss();
    else
        post(notify::kOpenTaskDialog);
}

// The mark carries no tag. It goes when getTaskAwardNotify clears all the button's children, so
// nothing permanent may be hung on the task button.
void UIMenuLayer::markTaskButton()
{
    place(*m_taskButton, Sprite::create("module/common/havemsg.png"), m_taskButton->size().center());
}

void UIMenuLayer::popTaskProgress(const S_TasksProgress& progress, const S_ShowTaskAwardData& award, int mode)
{
    const auto reached = [](const S_TaskProgressInfo& goal) { return goal.caught >= goal.needed; };
    // An empty list of goals also marks the button, since all_of is true for an empty range.
    if (std::all_of(progress.goals.begin(), progress.goals.end(), reached))
        markTaskButton();
    if (mode == enTaskMode_mark)
        return;

    m_right.root->removeChild(kTaskPopup);
    UITaskDialog* uiTask = m_right.root->addChild(UITaskDialog::create(progress, award), -1, kTaskPopup);
    CHECK_PTR(uiTask);
    // Its right end lies behind the button, so it unrolls from there.
    uiTask->setPosition(m_taskButton->position() +
                        Vec2(m_taskButton->width() / 2 + 8 - uiTask->width(), -uiTask->height() / 2));
    uiTask->unrollBriefly();
}

void UIMenuLayer::popTaskLuckyDraw(int mode)
{
    if (mode == enTaskMode_mark)
        return markTaskButton();
    // The old dialog must go before the new one is created. Its destructor may still have to stop
    // a sound and leave voice-only mode; run later, that would switch off the mode which the new
    // dialog has just switched on.
    removeChild(kLuckyDraw);
    CHECK_PTR_AS("luckDialog", addChild(UILuckyDraw::create(), kDialogZ, kLuckyDraw));
}

void UIMenuLayer::popTaskAwardDraw(const S_ShowTaskAwardData& award)
{
    removeChild(kLuckyDraw);
    CHECK_PTR_AS("luckDialog", addChild(UILuckyDraw::create(award), kDialogZ, kLuckyDraw));
}

// Clears the marks whether or not a dialog is open. If the player has closed it, there are no
// cards to turn. The dialog works on its own copy of the result, as it reorders the rewards.
void UIMenuLayer::getTaskAwardNotify(const S_GetTaskAwardData& result)
{
    m_taskButton->removeAllChildren();
    if (auto* draw = childOf<UILuckyDraw>(this, kLuckyDraw, "luckDialog"))
        draw->showTaskAward(result);
}

} // namespace fish
