// The session with a login server, and what the player sees of its connecting, failing and closing. Held by
// Hall_ModelManage as the current lobby session, or by the data centre while it serves a change of user.
#pragma once

#include "game/tools/Session.h"

namespace hall {

class Hall_Session : public tools::Session {
public:
    Hall_Session();

    /// Connects to the first login server that the directory named, or else to the configured one.
    void connectToLoginServer(std::function<void()> onConnected);

    /// The server has accepted a login on this connection.
    bool m_loggedIn = false;

protected:
    void connect_lock_view_show() override;
    void connect_clear_view_show() override;
    void connect_failed_handle() override;
    void connect_close_handle(bool local) override;
};

} // namespace hall
