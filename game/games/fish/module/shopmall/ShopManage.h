// The road to the shop at a table: each opening asks the room for its offers, and the answer opens the screen. The
// manager holds the module's small parts, and is one object for the process; its message handler listens only while a
// table is open.
#pragma once

#include "game/tools/MsgDispatcher.h"

struct shopmallDynamicConfig;

namespace com_protocol {
class GetMallConfigRsp;
}

namespace tools {
class Session;
}

namespace fish {

class IShop_UIHandler {
public:
    virtual ~IShop_UIHandler() = default;
    virtual void clickOpenShopmall() = 0;
};

class IShop_ModelObserver {
public:
    virtual ~IShop_ModelObserver() = default;
    virtual void clickOpenShopmall(const shopmallDynamicConfig& config) = 0;
};

class Shop_UIHandler_lmp : public IShop_UIHandler {
public:
    void clickOpenShopmall() override;
};

class Shop_ModelListener_lmp : public IShop_ModelObserver {
public:
    void clickOpenShopmall(const shopmallDynamicConfig& config) override;
};

class Shop_MsgHandler : public tools::IMsgObserver {
public:
    bool Init();

private:
    void Handler_ShopMallConfig(const com_protocol::GetMallConfigRsp& rsp);
};

class Shop_ViewManage {
public:
    static Shop_ViewManage* GetInstance();
    void OpenShopmall(const shopmallDynamicConfig& config);
};

class ShopManage {
public:
    static ShopManage* GetInstance();
    bool Init() { return true; }

    IShop_UIHandler* GetUIHandler() { return &m_uiHandler; }
    Shop_MsgHandler& GetMsgHandler() { return m_msgHandler; }
    /// Always the module's own listener, whatever was set.
    IShop_ModelObserver* GetModelObserver() { return &m_modelListener; }
    void SetModelObserver(IShop_ModelObserver* observer) { m_modelObserver = observer; }

    /// The open table's room session, or null.
    tools::Session* GetSession();
    /// Only notes it: the table model owns and releases its session.
    void SetSession(tools::Session* session) { m_session = session; }

private:
    Shop_ModelListener_lmp m_modelListener;
    Shop_UIHandler_lmp m_uiHandler;
    IShop_ModelObserver* m_modelObserver = nullptr;
    Shop_MsgHandler m_msgHandler;
    tools::Session* m_session = nullptr;
};

} // namespace fish
