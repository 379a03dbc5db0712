/*
 * Checks what one player may learn of another and that a refused change leaves an account as it
 * was. Requests go through the lobby, while edit and server().account set up and read the accounts
 * directly.
 */
#include "protoc/BUSINESS_GET_USER_BASEINFO.pb.h"
#include "protoc/BUSINESS_MODIFY_BASEINFO.pb.h"
#include "server/Results.h"
#include "tests/server/ServerTest.h"

namespace server {

using namespace com_protocol;

namespace {

GetUserBaseinfoRsp lookAt(const Player& viewer, const std::string& username)
{
    GetUserBaseinfoReq request;
    request.set_query_username(username);
    return viewer.lobby->ask<GetUserBaseinfoRsp>(lobby_msg::UserInfoReq, request);
}

using Profiles = ServerTest;

TEST_F(Profiles, OthersSeeAllButTheMailAddress)
{
    Player ann = inLobby("ann");
    Player bob = inLobby("bob");
    edit(ann, [](Account& account) {
        account.nickname = "Ann";
        account.email = "ann@example.org";
    });
    const StaticInfo seen = lookAt(bob, ann.name).detail_info().static_info();
    EXPECT_EQ(seen.nickname(), "Ann");
    EXPECT_EQ(seen.email(), "");
    // The same question about oneself does return the address, so it was withheld from Bob and not
    // lost.
    EXPECT_EQ(lookAt(ann, ann.name).detail_info().static_info().email(), "ann@example.org");
    EXPECT_EQ(lookAt(bob, "nobody").result(), result::NoSuchPlayer);
}

TEST_F(Profiles, AnUnusableNicknameChangesNothing)
{
    Player ann = inLobby("ann");
    const Account before = server().account(ann.name);
    for (const std::string& nickname : {std::string(), std::string("two\nlines"), std::string(73, 'a')}) {
        ModifyBaseinfoReq request;
        request.set_nickname(nickname);
        // Usable in itself, but it comes with a bad nickname, so it must not be applied either:
        // the request counts as a whole.
        request.set_portrait_id(5);
        EXPECT_EQ(ann.lobby->ask<ModifyBaseinfoRsp>(lobby_msg::ModifyUserInfoReq, request).result(),
                  result::InvalidName);
    }
    EXPECT_TRUE(server().account(ann.name) == before);
}

} // namespace
} // namespace server
