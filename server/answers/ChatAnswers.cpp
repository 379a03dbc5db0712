// Chat between friends, at a table, and with everybody, which costs a trumpet. The client shows nothing that it has
// not heard back, so a speaker gets the line too.

#include "protoc/CLIENT_CHAT.pb.h"
#include "server/Results.h"
#include "server/World.h"
#include "server/answers/Answers.h"
#include "server/table/Table.h"

namespace server {
namespace {

using namespace com_protocol;

// Each handler here checks a line, answers the speaker with a result, and only then passes an
// accepted line on. A friend's line goes to one session, a table's line is broadcast by the table,
// and a line to the world goes out over everyone online. The handlers keep nothing: a line to a
// friend who is offline is accepted and not stored.
constexpr std::size_t kLongestLine = 1000; // bytes
constexpr std::uint32_t kListedInChatBox = 1;

// The limit counts bytes, not characters, so a line of 400 characters at three bytes each, 1200
// bytes, is refused.
bool isSayable(const std::string& line)
{
    return !line.empty() && line.size() <= kLongestLine;
}

void sayToFriend(Client& client, const ClientPrivateChatReq& request)
{
    // An unsayable line is reported as BadRequest even when the name is no friend's, because that
    // test comes first. The text is echoed only on Ok.
    const bool isFriend = client.account().friends.contains(request.dst_username());
    ClientPrivateChatRsp answer;
    answer.set_result(!isSayable(request.chat_content()) ? result::BadRequest
                      : isFriend                         ? result::Ok
                                                         : result::NotAFriend);
    answer.set_dst_username(request.dst_username());
    if (answer.result() == result::Ok)
        answer.set_chat_content(request.chat_content());
    client.reply(answer);

    // A null listener means the friend has no session. The speaker has had Ok by then, and the
    // line goes no further.
    Client* listener = client.world().presence(request.dst_username()).active();
    if (answer.result() != result::Ok || !listener)
        return;
    ClientPrivateChatNotify notice;
    notice.set_src_username(client.account().username);
    notice.set_chat_content(request.chat_content());
    listener->send({lobby_msg::PrivateChatNotify, room_msg::PrivateChatNotify}, notice);
}

void sayToTable(Client& client, const ClientTableChatReq& request)
{
    // The table is null for a speaker who sits at none, which is answered like an unsayable line.
    // The message id goes back on refusal too, so the client can tell which line failed.
    Table* table = client.world().tableOf(client.account().username);
    ClientTableChatRsp answer;
    answer.set_result(table && isSayable(request.chat_content()) ? result::Ok : result::BadRequest);
    answer.set_message_id(request.message_id());
    client.reply(answer);
    if (answer.result() != result::Ok)
        return;

    ClientTableChatNotify notice;
    notice.set_src_username(client.account().username);
    notice.set_chat_content(request.chat_content());
    table->broadcast(room_msg::TableChatNotify, notice);
}

void sayToWorld(Client& client, const ClientWorldChatReq& request)
{
    Account& speaker = client.account();
    if (!isSayable(request.chat_content()))
        return client.replyResult<ClientWorldChatRsp>(result::BadRequest);
    // The trumpet is spent only after the line has passed its check, so a refused line costs
    // nothing.
    if (!speaker.spend(goods::Trumpet, 1))
        return client.replyResult<ClientWorldChatRsp>(result::NoTrumpet);
    client.replyResult<ClientWorldChatRsp>(result::Ok);

    ClientWorldChatNotify notice;
    notice.set_src_username(speaker.username);
    notice.set_src_nickname(speaker.nickname);
    notice.set_src_portrait_id(speaker.portrait);
    notice.set_chat_content(request.chat_content());
    notice.set_chat_mode(kListedInChatBox);
    // One notice serves everybody, and the pair of ids lets it go to a lobby or a room session
    // alike.
    for (const auto& [username, presence] : client.world().online())
        presence.active()->send({lobby_msg::WorldChatNotify, room_msg::WorldChatNotify}, notice);
}

} // namespace

void addChatAnswers(Handlers& handlers)
{
    handlers.on({lobby_msg::PrivateChatReq, room_msg::PrivateChatReq}, sayToFriend);
    handlers.on(room_msg::TableChatReq, sayToTable);
    handlers.on({lobby_msg::WorldChatReq, room_msg::WorldChatReq}, sayToWorld);
}

} // namespace server
