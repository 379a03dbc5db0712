// Turns each command notification of the table's views into a call of the model, or of the friends, chat or shop
// module. A member of the bridge; it listens from `Init` until it is destroyed.
#pragma once

#include "engine/base/Notifications.h"

namespace fish {

class Fish_ViewListener {
public:
    void Init();

private:
    void observePlay();
    void observeMenus();
    void observeModules();
    void observeFriends();
    void observeChat();

    engine::Observers m_observers;
};

} // namespace fish
