// The dialogs that open over the table.
#include "game/games/fish/view/Fish_ViewManage.h"

#include "game/commonView/FreeGetDialog.h"
#include "game/commonView/LoginDialog.h"
#include "game/commonView/SetingLayer.h"
#include "game/commonView/UIHelp.h"
#include "game/games/fish/module/shopmall/Fish_ShopmallLayer.h"
#include "game/games/fish/view/FanKuiDialog.h"
#include "game/hall/customer_service/CCustomerService.h"

namespace fish {

namespace {

constexpr int kCompulsoryUpdate = 0;
constexpr int kOptionalUpdate = 1;

} // namespace

// The text argument is ignored: the wording comes from the configured strings, chosen by kind.
// Only the address is passed on to the box.
void Fish_ViewManage::VersionCheckOut(int kind, const std::string&, const std::string& url)
{
    if (kind != kCompulsoryUpdate && kind != kOptionalUpdate)
        return;
    const S_Fish_String_Info& texts = m_dataProxy->getFishStringInfo();
    // The callback holds nothing but the kind and calls a static method, so it does not depend on
    // this object still existing when the player cancels.
    popupVersionBox(kind == kCompulsoryUpdate ? texts.versionUpdateTips1 : texts.versionUpdateTips2, url,
                    [kind] { btnCancelCallback(kind); });
}

void Fish_ViewManage::btnCancelCallback(int kind)
{
    // Declining kind 0 quits the application, while declining kind 1 does nothing here and play
    // goes on.
    if (kind != kOptionalUpdate)
        ExitGame();
}

void Fish_ViewManage::OpenShopmall()
{
    addDialog(ShopmallLayer::create(), "layer", scene_z::kDialog);
}

void Fish_ViewManage::OpenSet(int musicVolume, bool musicOn)
{
    // The layer takes the opposite flag, so musicOn = true is passed as false.
    addDialog(SetingLayer::create(musicVolume, !musicOn), "layer", scene_z::kDialog, scene_tag::kSetDialog);
}

void Fish_ViewManage::OpenFreeGet(int amount, int times, int gold, int seconds)
{
    // The tag marks an open dialog. A second call while it is open is dropped along with its new
    // amounts.
    if (getChildFromCurScene(scene_tag::kFreeGetDialog))
        return;
    addDialog(FreeGetDialog::create(amount, times, gold, seconds), "freeGet", scene_z::kDialog,
              scene_tag::kFreeGetDialog);
}

void Fish_ViewManage::OpenFanKuiDialog()
{
    if (getChildFromCurScene(scene_tag::kFanKuiDialog))
        return;
    addDialog(FanKuiDialog::create(), "fkDialog", scene_z::kDialog, scene_tag::kFanKuiDialog);
}

void Fish_ViewManage::OpenLoginDialog()
{
    // Looks for the tag given below, so repeated requests leave a single login dialog open.
    if (getChildFromCurScene(scene_tag::kLoginDialog))
        return;
    addDialog(LoginDialog::create(), "ld", scene_z::kDialog, scene_tag::kLoginDialog);
}

void Fish_ViewManage::OpenOnlineService()
{
    addDialog(CCustomerService::create(), "cus", scene_z::kDialog);
}

void Fish_ViewManage::OpenHelpDialog()
{
    addDialog(UIHelp::create(), "uihelp", scene_z::kDialog);
}

} // namespace fish
