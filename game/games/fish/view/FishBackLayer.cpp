/*
 * The released back key and the menu's quit notification both end in the same confirm box, and
 * only its confirm callback posts that the room is being left.
 */
#include "game/games/fish/view/FishBackLayer.h"

#include "game/app/Notifications.h"
#include "game/games/fish/FishNotifications.h"
#include "game/games/fish/view/Fish_ViewManage.h"

namespace fish {

using namespace engine;

bool FishBackLayer::init()
{
    onKeyReleased(keyReleased);
    observe(notify::kClickQuiteGameRoom, [] { ListenQuitGameRoom(); });
    return true;
}

void FishBackLayer::keyReleased(Key key)
{
    if (key != Key::Back && key != Key::Backspace)
        return;
    bool unclaimed = true;
    // The flag is read right after this call, so a listener that takes the key must clear it
    // before the post returns.
    post(app::notify::kEnterBackKey, unclaimed);
    if (unclaimed)
        ListenQuitGameRoom();
}

void FishBackLayer::ListenQuitGameRoom()
{
    tableView().PopupConfirmBox(dataProxy().getFishStringInfo().isquitroom, confirmGameRoom, {});
}

void FishBackLayer::confirmGameRoom()
{
    post(notify::kLeavingGameRoom);
}

void FishBackLayer::confirmLoginScene()
{
    post(app::notify::kWillQuitGame);
    run(act::sequence(act::delay(0.1f), act::call([] { tableView().ExitGame(); })));
}

} // namespace fish
