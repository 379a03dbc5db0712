// What stands between the table's model and its views, so that neither includes the other: commands come in through
// the view listener, news goes out through the model listener, and questions are answered by the data proxy. `g_fish`
// owns it while a table is open.
#pragma once

#include "game/games/fish/bridge/Fish_ModelListener_lmp.h"
#include "game/games/fish/bridge/Fish_ViewDataSourceProxy_lmp.h"
#include "game/games/fish/bridge/Fish_ViewListener.h"

namespace fish {

class Fish_Bridge {
public:
    bool Init()
    {
        m_viewListener.Init();
        return true;
    }

    IFish_ModelObserver* GetModelListener() { return &m_modelListener; }
    IFish_DataProxy* GetViewDataSourceProxy() { return &m_dataProxy; }

private:
    Fish_ViewListener m_viewListener;
    Fish_ModelListener_lmp m_modelListener;
    Fish_ViewDataSourceProxy_lmp m_dataProxy;
};

} // namespace fish
