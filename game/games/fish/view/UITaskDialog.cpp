/*
 * Builds a strip of goal rows whose width follows its content, and lets it remove itself through
 * actions. Init lays out the caption words, then one row per goal, then a board of the resulting
 * size that takes the tap. A tap hands the stored award to the menu layer and dismisses the strip;
 * without a tap, the sequence from unrollBriefly ends in the same vanishing action.
 */
#include "game/games/fish/view/UITaskDialog.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "game/games/fish/view/Fish_ViewManage.h"
#include "game/games/fish/view/UIMenuLayer.h"
#include "game/tools/Format.h"
#include "game/tools/ui/ViewKit.h"

namespace fish {

using namespace engine;
using namespace tools::ui;

namespace {

constexpr float kHeight = 100;
constexpr float kGap = 10;
constexpr float kRoomForButton = 98;
constexpr float kFontSize = 25;
constexpr int kContentZ = 2;
constexpr Color kReached{255, 255, 0};

Action vanish()
{
    return act::sequence(act::scaleTo(0.5f, 0), act::removeSelf());
}

} // namespace

bool UITaskDialog::init(const S_TasksProgress& progress, const S_ShowTaskAwardData& award)
{
    m_award = award;
    const S_Fish_String_Info& texts = dataProxy().getFishStringInfo();
    Label* upperWord = place(*this, makeLabel(texts.buHuo, kFontSize), {kGap, 55}, kContentZ);
    upperWord->setAnchor({0, 0});
    place(*this, makeLabel(texts.task, kFontSize), {kGap, 45}, kContentZ)->setAnchor({0, 1});

    // x is the right end of what is placed so far. With a word 60 wide it starts at 70; a row 120
    // wide then stands at 80 and moves x to 200, and the strip becomes 298 wide.
    float x = upperWord->width() + kGap;
    for (const S_TaskProgressInfo& goal : progress.goals) {
        const Node* row = addGoal(goal, x + kGap);
        if (!row)
            return false;
        x += kGap + row->width();
    }
    setSize({x + kRoomForButton, kHeight});
    setAnchor({1, 0.5});

    // Comes after setSize, because the board takes its place and its stretched size from the
    // strip.
    Button* taskBtn = place(*this, Button::create("module/common/renwudiban.png"), size().center());
    CHECK_PTR(taskBtn, false);
    taskBtn->setSliced(size(), Insets{25, 40, 25, 40});
    onClick(taskBtn, [this] { showTaskAward(); });
    return true;
}

Node* UITaskDialog::addGoal(const S_TaskProgressInfo& goal, float x)
{
    Panel* row = place(*this, loadLayout("module/UITaskFish.json"), {x, kHeight / 2}, kContentZ);
    auto* caught = childOf<Label>(row, kCaught, "proLabel");
    if (!caught)
        return nullptr;
    row->setAnchor({0, 0.5});
    // A row may lack the icon, but not the count label, whose absence makes init fail.
    if (auto* icon = row->child<ImageView>(kFishIcon))
        icon->setPicture(goal.m_fishResPath);
    caught->setText(tools::formatText("%d/%d", goal.caught, goal.needed));
    if (goal.caught >= goal.needed)
        caught->setColor(kReached);
    return row;
}

void UITaskDialog::unrollBriefly()
{
    setScaleX(0.1f);
    // Without a tap the strip lasts 2.7 seconds: 0.2 to grow, 2 at rest and 0.5 to shrink.
    run(act::sequence(act::scaleTo(0.2f, 1), act::delay(2), vanish()));
}

void UITaskDialog::dismiss()
{
    // Ends the unrolling or the wait, so that no second sequence scales the strip while it
    // vanishes.
    stopActions();
    run(vanish());
}

void UITaskDialog::showTaskAward()
{
    UIMenuLayer* pLayer = tableView().menuLayer();
    CHECK_PTR(pLayer);
    pLayer->popTaskAwardDraw(m_award);
    dismiss();
}

} // namespace fish
