// Joins the lobby's screens and its model, which never call each other: commands go in through the view listener,
// changes come out through the model listener, and the screens read through the data proxy. One for the process.
#pragma once

#include "game/hall/bridge/Hall_ModelListener_lmp.h"
#include "game/hall/bridge/Hall_ViewDataSourceProxy_lmp.h"
#include "game/hall/bridge/Hall_ViewListener.h"

namespace hall {

class Hall_Bridge : public Hall_ViewListener {
public:
    static Hall_Bridge* GetInstance()
    {
        static Hall_Bridge instance;
        return &instance;
    }

    bool Init()
    {
        Hall_ViewListener::Init();
        return true;
    }

    IHall_ModelObserver* GetModelListener() { return &m_modelListener; }
    IHall_DataProxy* GetViewDataSourceProxy() { return &m_dataProxy; }

private:
    Hall_ModelListener_lmp m_modelListener;
    Hall_ViewDataSourceProxy_lmp m_dataProxy;
};

} // namespace hall
