/*
 * Builds the chat requests to send, turns arriving protocol messages into MsgInfo records, and
 * posts lines to the notice bar. The messageOf overloads are picked by the protocol type and set
 * the kind and mode that tell messages apart later. Nothing is kept here: storing is left to the
 * caller, or to the callback given to deliverSystemNotice.
 */
#include "game/module/chat/ChatMessages.h"

#include "game/app/Notifications.h"
#include "game/tools/Numbers.h"
#include "protoc/LOGINSRV_LOGIC_DATA.pb.h"

namespace social {

using namespace com_protocol;

namespace {

// The values of a notice's mode; with any other value the notice is neither filed nor announced.
enum NoticeMode : std::uint32_t { kBoxAndBar = 0, kBoxOnly = 1, kBarOnly = 2 };

void announce(const std::string& heading, engine::Color headingColor, const std::string& text)
{
    engine::post(app::notify::kAddRaseMessage, {.segments = {{heading, headingColor}, {"  " + text, engine::kWhite}}});
}

} // namespace

ClientPrivateChatReq privateChatRequest(const std::string& userName, const std::string& text)
{
    ClientPrivateChatReq req;
    req.set_dst_username(userName);
    req.set_chat_content(text);
    return req;
}

ClientWorldChatReq worldChatRequest(const std::string& text)
{
    ClientWorldChatReq req;
    req.set_chat_content(text);
    return req;
}

MsgInfo messageOf(const ClientPrivateChatRsp& rsp)
{
    // The other player is the receiver here and the sender in the notify below, so m_userName
    // names the partner of the conversation in both.
    return {.m_type = MessageType::Private,
            .m_content = rsp.chat_content(),
            .m_userName = rsp.dst_username(),
            .m_mode = MsgInfo::kSent};
}

MsgInfo messageOf(const ClientPrivateChatNotify& notify)
{
    return {.m_type = MessageType::Private,
            .m_content = notify.chat_content(),
            .m_userName = notify.src_username(),
            .m_mode = MsgInfo::kReceived};
}

MsgInfo messageOf(const ClientWorldChatNotify& notify)
{
    return {.m_type = MessageType::World,
            .m_content = notify.chat_content(),
            .m_userName = notify.src_username(),
            .m_nickName = notify.src_nickname(),
            .m_portraitId = tools::clampToInt(notify.src_portrait_id()),
            .m_mode = tools::clampToInt(notify.chat_mode())};
}

MsgInfo messageOf(const DonateGold& gift)
{
    return {.m_type = MessageType::System,
            .m_mode = MsgInfo::kGift,
            .m_donorName = gift.username(),
            .m_month = gift.month(),
            .m_day = gift.day(),
            .m_gold = gift.gold()};
}

void announceWorldLine(const MsgInfo& line)
{
    announce(line.m_nickName + ":", {0, 255, 0}, line.m_content);
}

void deliverSystemNotice(const ClientSystemMessageNotify& notice, const std::string& heading,
                         const std::function<void(const MsgInfo&)>& file)
{
    if (notice.mode() == kBoxAndBar || notice.mode() == kBoxOnly) {
        // Filed before the post, so that whoever reacts to kHallHaveNewMsg comes after the message
        // was handed over. `file` must hold a function for these two modes, since calling an empty
        // std::function throws.
        file({.m_type = MessageType::System, .m_content = notice.content(), .m_mode = MsgInfo::kNotice});
        engine::post(app::notify::kHallHaveNewMsg, true);
    }
    if (notice.mode() == kBoxAndBar || notice.mode() == kBarOnly)
        announce(heading + ": ", {255, 0, 0}, notice.content());
}

} // namespace social
