// Looking at a profile, a robot's included, and changing one's own.

#include "protoc/BUSINESS_ADD_MAIL_BOX.pb.h"
#include "protoc/BUSINESS_GET_USER_BASEINFO.pb.h"
#include "protoc/BUSINESS_MODIFY_BASEINFO.pb.h"
#include "server/Names.h"
#include "server/Results.h"
#include "server/World.h"
#include "server/answers/Answers.h"
#include "server/books/Profile.h"

namespace server {
namespace {

using namespace com_protocol;

// Profiles are read from any account in the books by name, but written only to the account of the
// client itself. Each change is checked in full and then made in the account, and the answer
// carries just a result. The sender sees the new values by asking for the profile again.
constexpr size_t kMaxMailSize = 254;

void describePlayer(Client& client, const GetUserBaseinfoReq& request)
{
    const Account* account = client.world().books().find(request.query_username());
    GetUserBaseinfoRsp answer;
    answer.set_query_username(request.query_username());
    answer.set_result(account ? result::Ok : result::NoSuchPlayer);
    if (account) {
        fillProfile(*answer.mutable_detail_info(), *account, client.world().rules());
        // The comparison is by address, as the books and the client refer to the same account
        // object. For anybody else's profile the mail address that was filled in is replaced.
        if (account != &client.account())
            answer.mutable_detail_info()->mutable_static_info()->set_email("");
    }
    client.reply(answer);
}

void changeProfile(Client& client, const ModifyBaseinfoReq& request)
{
    // All checks come before the first change, so a refused request leaves the account untouched.
    if (request.has_nickname() && !isValidNickname(request.nickname()))
        return client.replyResult<ModifyBaseinfoRsp>(result::InvalidName);
    if (request.portrait_id() < 0)
        return client.replyResult<ModifyBaseinfoRsp>(result::BadRequest);

    Account& account = client.account();
    // Fields that were not sent keep their old values, so a client can change a nickname alone.
    if (request.has_nickname())
        account.nickname = request.nickname();
    if (request.has_portrait_id())
        account.portrait = request.portrait_id();
    if (request.has_sex())
        account.sex = request.sex() != 0;
    if (request.has_city_id())
        account.city = request.city_id();
    client.replyResult<ModifyBaseinfoRsp>(result::Ok);
}

void bindMail(Client& client, const AddMailBoxReq& request)
{
    const std::string& mail = request.mail_box_name();
    // The test asks for plain text within the size limit and an @ somewhere; the rest of the form
    // is not examined.
    if (!isPlainText(mail, kMaxMailSize) || mail.find('@') == std::string::npos)
        return client.replyResult<AddMailBoxRsp>(result::BadRequest);
    client.account().email = mail;
    client.replyResult<AddMailBoxRsp>(result::Ok);
}

} // namespace

void addProfileAnswers(Handlers& handlers)
{
    handlers.on({lobby_msg::UserInfoReq, room_msg::UserInfoReq}, describePlayer);
    handlers.on(lobby_msg::ModifyUserInfoReq, changeProfile);
    handlers.on(lobby_msg::BindMailReq, bindMail);
}

} // namespace server
