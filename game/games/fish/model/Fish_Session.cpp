/*
 * Shows the player how the room connection stands: a wait view, a failure text, or a prompt that
 * leads out of the game.
 */
#include "game/games/fish/model/Fish_Session.h"

#include "game/games/fish/model/Fish_ModelManage.h"

namespace fish {

void Fish_Session::connect_lock_view_show()
{
    modelObserver().onOpenWaitView(0, {});
}

void Fish_Session::connect_clear_view_show()
{
    modelObserver().onCancelWaitView();
    modelObserver().closeAllPopupPromptBox();
}

void Fish_Session::connect_failed_handle()
{
    g_fish.init_failed(dataCenter().GetStringInfo().LoginFail);
}

void Fish_Session::connect_close_handle(bool closedByUs)
{
    // A close the client asked for needs no prompt.
    if (closedByUs)
        return;
    LOG_INFO("************* fish socket close!!!");
    // Must come before the prompt is opened, because it closes all prompt boxes and would take the
    // new one with them.
    connect_clear_view_show();
    modelObserver().onPopupPromptBox(dataCenter().GetStringInfo().connecterror, Fish_ModelManage::ExitGame);
}

} // namespace fish
