// The session with the room's game server, and what the player sees of its connecting and closing. The table model
// owns it.
#pragma once

#include "game/tools/Session.h"

namespace fish {

class Fish_Session : public tools::Session {
public:
    Fish_Session(int keepAliveSeconds, int timeOutSeconds)
        : Session(tools::enServiceType_room, keepAliveSeconds, timeOutSeconds)
    {}

protected:
    void connect_lock_view_show() override;
    void connect_clear_view_show() override;
    void connect_failed_handle() override;
    void connect_close_handle(bool closedByUs) override;
};

} // namespace fish
