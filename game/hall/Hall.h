// The lobby as the application sees it: one object for the process, which joins the lobby's model, bridge and views
// and then shows the first screen.
#pragma once

namespace hall {

class Hall {
public:
    static Hall* getInstance();

    bool init();
    bool run();
};

} // namespace hall
