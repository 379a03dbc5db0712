// Takes the answers that belong to the platform layer, on the lobby session and on the room session. One object for
// the process, registered once by the lobby's model.
#pragma once

#include "game/tools/MsgDispatcher.h"

namespace com_protocol {
class GetOverseasNotifyRsp;
class GetUsernameByIMEIRsp;
} // namespace com_protocol

class Platform_MsgHandler : public tools::IMsgObserver {
public:
    static Platform_MsgHandler* getInstance();

    void registerMsg();

    /// For a platform with a login of its own; not registered.
    void Handler_Login(const void* data, int length);

private:
    void Handler_GetUserName(const com_protocol::GetUsernameByIMEIRsp& rsp);
    void Handler_guanggao(const com_protocol::GetOverseasNotifyRsp& rsp);
    void HandlerRspBuyReq(const void* data, int length);
    void HandlerRechargeResultCheckRsp(const void* data, int length);
    void HandlerPlayVideoSuccessRsp(const void* data, int length);
};
