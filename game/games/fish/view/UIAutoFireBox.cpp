/*
 * Builds the countdown box from a layout, takes on the layout's size and turns a press of the stop
 * button into a notification. It runs no clock: after init the text changes only through
 * setRemainTimes.
 */
#include "game/games/fish/view/UIAutoFireBox.h"

#include "engine/ui/LayoutReader.h"
#include "game/games/fish/FishNotifications.h"
#include "game/tools/Format.h"
#include "game/tools/ui/ViewKit.h"

namespace fish {

using namespace engine;
using namespace tools::ui;

namespace {

// Shows minutes and seconds: 125 gives 02:05. From 6000 seconds on, the minutes take three digits.
bool showTime(const Node* layout, int seconds)
{
    return setText(layout, UIAutoFireBox::kTime, "remainTimesText",
                   tools::formatText("%02d:%02d", seconds / 60, seconds % 60));
}

} // namespace

bool UIAutoFireBox::init(int seconds)
{
    Panel* layout = addChild(loadLayout("module/autoFireBox.json"), 0, kLayout);
    CHECK_PTR_AS("_layout", layout, false);
    layout->setAnchor(kCenter);
    layout->setPosition(layout->size().center());
    setSize(layout->size());
    return bindButton(layout, kStopButton, "btn", clickBtn) && showTime(layout, seconds);
}

void UIAutoFireBox::setRemainTimes(int seconds)
{
    showTime(childOf(this, kLayout, "_layout"), seconds);
}

void UIAutoFireBox::clickBtn()
{
    post(notify::kClickAutoFire);
}

} // namespace fish
