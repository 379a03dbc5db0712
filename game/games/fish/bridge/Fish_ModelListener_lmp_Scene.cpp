// What goes to the view manager itself: the scene, its boxes and its dialogs.
#include "game/games/fish/bridge/Fish_ModelListener_lmp.h"

#include "game/games/fish/view/Fish_ViewManage.h"

namespace fish {

// Forwards each call in one step to the view manager that `tableView()` yields, under the
// manager's own name for the operation. Arguments pass through unchanged, except that
// `onEnterGameScene` drops its map, as `EnterScene` is called without one. Nothing is remembered
// between calls, so their order is up to the model. The two closing calls differ from the rest:
// they take a tagged child out of the current scene.
void Fish_ModelListener_lmp::onEnterGameScene(enGameMapType)
{
    tableView().EnterScene();
}

void Fish_ModelListener_lmp::onLoadResource()
{
    tableView().LoadResource();
}

void Fish_ModelListener_lmp::onRunGameView()
{
    tableView().runGameView();
}

void Fish_ModelListener_lmp::onChangeGameMap(enGameMapType next, int seconds)
{
    tableView().EnterNextMapGame(next, seconds);
}

void Fish_ModelListener_lmp::onYueBinOVer()
{
    tableView().YueBinOver();
}

void Fish_ModelListener_lmp::onBackToHall(enBackSeason season)
{
    tableView().BackToHall(season);
}

void Fish_ModelListener_lmp::onPopupPromptBox(const std::string& text, const Callback& onOk)
{
    tableView().PopupPromptBox(text, onOk);
}

void Fish_ModelListener_lmp::onPopupAutoPromptBox(const std::string& text, float seconds)
{
    tableView().PopupAutoPromptBox(text, seconds);
}

void Fish_ModelListener_lmp::onPopupConfirmBox(const std::string& text, const Callback& onOk, const Callback& onCancel)
{
    tableView().PopupConfirmBox(text, onOk, onCancel);
}

void Fish_ModelListener_lmp::closeAllPopupPromptBox()
{
    tableView().closeAllPopupPromptBox();
}

void Fish_ModelListener_lmp::onOpenWaitView(float seconds, const Callback& onTimeOut)
{
    tableView().OpenWaitView(seconds, onTimeOut);
}

void Fish_ModelListener_lmp::onCancelWaitView()
{
    tableView().CancelWaitView();
}

void Fish_ModelListener_lmp::onVersionCheckOut(int kind, const std::string& text, const std::string& url)
{
    tableView().VersionCheckOut(kind, text, url);
}

void Fish_ModelListener_lmp::onOpenShopmall()
{
    tableView().OpenShopmall();
}

void Fish_ModelListener_lmp::onOpenSetView(int musicVolume, bool musicOn)
{
    tableView().OpenSet(musicVolume, musicOn);
}

// The dialog is found by its tag, because no pointer to it is kept here. `OpenSet` therefore has
// to put it into the current scene under `scene_tag::kSetDialog`, and a change of tag must be made
// on both sides.
void Fish_ModelListener_lmp::onCloseSetView()
{
    tableView().RemoveChildFromCurScene(scene_tag::kSetDialog);
}

void Fish_ModelListener_lmp::onOpenFanKuiDialog()
{
    tableView().OpenFanKuiDialog();
}

// Works like `onCloseSetView()`, with the tag of the other dialog; mixing up the two tags would
// close the wrong one.
void Fish_ModelListener_lmp::onCloseFanKuiDialog()
{
    tableView().RemoveChildFromCurScene(scene_tag::kFanKuiDialog);
}

void Fish_ModelListener_lmp::onOpenLoginDialog()
{
    tableView().OpenLoginDialog();
}

void Fish_ModelListener_lmp::OpenFreeGet(int amount, int times, int gold, int seconds)
{
    tableView().OpenFreeGet(amount, times, gold, seconds);
}

void Fish_ModelListener_lmp::OpenOnlineService()
{
    tableView().OpenOnlineService();
}

void Fish_ModelListener_lmp::openHelpDialog()
{
    tableView().OpenHelpDialog();
}

} // namespace fish
