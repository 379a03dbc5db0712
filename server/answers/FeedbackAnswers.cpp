// Feedback. Nobody reads it here, so each message is taken and gets an automatic reply. The client keeps the history.

#include "protoc/GameOpinion.pb.h"
#include "server/Results.h"
#include "server/World.h"
#include "server/answers/Answers.h"

#include <ctime>

namespace server {
namespace {

using namespace com_protocol;

// An opinion is acknowledged with an id, and then an automatic reply is pushed that refers to that
// id. The only state is a counter in the account, which both hands out the ids and tells which ids
// are valid later. Texts are echoed to the client and not stored.
constexpr std::uint32_t kFromCustomerService = 1;

std::uint32_t timestamp()
{
    return static_cast<std::uint32_t>(std::time(nullptr));
}

void sendReply(Client& client, std::uint32_t opinionId, const char* text)
{
    CsReplyOpinionNotify notice;
    notice.set_opinion_id(opinionId);
    notice.mutable_reply()->set_user_type(kFromCustomerService);
    notice.mutable_reply()->set_timestamp(timestamp());
    notice.mutable_reply()->set_content(text);
    client.send(room_msg::OpinionReplyNotify, notice);
}

void takeOpinion(Client& client, const UploadNewOpinionReq& request)
{
    // An empty opinion is turned away before the counter moves, so it uses up no id.
    if (request.opinion_content().empty())
        return client.replyResult<UploadNewOpinionRsp>(result::BadRequest);
    UploadNewOpinionRsp answer;
    answer.set_result(result::Ok);
    // The counter is raised first and then used, so its new value is both the newest id and the
    // number of opinions sent. The answer goes out before the automatic reply, which needs the id
    // to be known.
    answer.set_opinion_id(++client.account().opinionsSent);
    answer.set_opinion_type(request.opinion_type());
    answer.set_opinion_content(request.opinion_content());
    answer.set_timestamp(timestamp());
    client.reply(answer);
    sendReply(client, answer.opinion_id(),
              "Thank you for writing! This is an automatic reply from the local server, where no person reads along.");
}

void takeAddition(Client& client, const UserAddOpinionAskReq& request)
{
    // No list of opinions is needed to check an id: after 3 opinions, 1 to 3 are known, while 0
    // and 4 are refused. A refused addition still gets its id and text back, but no automatic
    // reply.
    const bool isKnown = request.opinion_id() >= 1 && request.opinion_id() <= client.account().opinionsSent;
    UserAddOpinionAskRsp answer;
    answer.set_result(isKnown && !request.add_ask().empty() ? result::Ok : result::BadRequest);
    answer.set_opinion_id(request.opinion_id());
    answer.set_add_ask(request.add_ask());
    answer.set_timestamp(timestamp());
    client.reply(answer);
    if (answer.result() == result::Ok)
        sendReply(client, answer.opinion_id(), "Thank you. This reply is automatic too.");
}

} // namespace

void addFeedbackAnswers(Handlers& handlers)
{
    handlers.on(room_msg::NewOpinionReq, takeOpinion);
    handlers.on(room_msg::AppendOpinionReq, takeAddition);
}

} // namespace server
