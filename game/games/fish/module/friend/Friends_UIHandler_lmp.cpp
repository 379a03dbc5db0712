/*
 * Sends the player's commands about friends and profiles to the room, and keeps what the answer
 * will need. A profile's purpose and a gift's receiver are noted in the friends module once the
 * request has gone out, and Friends_MsgHandler fetches them when the answer arrives. Changes to
 * the friends themselves wait for that answer.
 */
#include "game/games/fish/module/friend/Friends_UIHandler_lmp.h"

#include "game/games/fish/model/Fish_ModelManage.h"
#include "game/games/fish/module/friend/Fish_FriendsManage.h"
#include "game/module/friends/FriendMessages.h"
#include "protoc/MessageIds.h"

namespace fish {

using namespace com_protocol;

namespace {

// Notes the purpose only if the request was sent; otherwise an entry would wait for an answer that
// cannot come. The two profile commands send the same request and differ only in this note.
void askForProfile(const std::string& userName, ProfilePurpose purpose)
{
    if (sendToRoomIfOpen(room_msg::UserInfoReq, social::userInfoRequest(userName)))
        friendsModule().m_pendingProfiles.emplace(userName, purpose);
}

} // namespace

void Friends_UIHandler_lmp::clickOpenFriendsList()
{
    // With no states the local friends are dropped, so the list shows nothing but fresh records.
    friendsObserver().onOpenFriendsList({});
    // The answer arrives in Handler_OpenFriendsList, which fills the list opened above.
    sendToRoom(room_msg::FriendStatesReq);
}

void Friends_UIHandler_lmp::clickDonateGold(const std::string& userName)
{
    // The receiver is noted only for a gift that was really sent, so that notes and answers stay
    // in step.
    if (sendToRoomIfOpen(room_msg::DonateGoldReq, social::giftRequest(userName)))
        friendsModule().m_dequeDonateName.sent(userName);
}

void Friends_UIHandler_lmp::clickOpenUserInfo(const std::string& userName)
{
    askForProfile(userName, ProfilePurpose::Show);
}

void Friends_UIHandler_lmp::clickGetUserBaseInfo(const std::string& userName)
{
    askForProfile(userName, ProfilePurpose::KeepAsFriend);
}

void Friends_UIHandler_lmp::clickChat()
{
    CHECK_PTR_AS("session", tableModel().GetRoomSession());
}

void Friends_UIHandler_lmp::clickAddFriend(const std::string& userName)
{
    ClientAddFriendReq req;
    req.set_dst_username(userName);
    sendToRoomIfOpen(room_msg::AddFriendReq, req);
}

void Friends_UIHandler_lmp::clickAddFriendRsp(const S_OtherAddFriendRsp& answer)
{
    const bool agrees = answer.m_answer == S_OtherAddFriendRsp::kAgree;
    // Marks the stored requests of that user, so the chat box shows the answer in place of the two
    // buttons.
    messageData().setIsAgreeAddFriend(answer.m_userName, agrees ? MsgInfo::kAgreed : MsgInfo::kRefused);

    ClientAddFriendRetransRsp rsp;
    rsp.set_is_add(answer.m_answer);
    rsp.set_src_username(answer.m_userName);
    sendToRoomIfOpen(room_msg::AddFriendRelayRsp, rsp);
}

void Friends_UIHandler_lmp::clickDelFriend(const std::string& userName)
{
    // The friend is dropped only when Handler_DelFrined receives a result of 0.
    sendToRoomIfOpen(room_msg::RemoveFriendReq, social::removalRequest(userName));
}

} // namespace fish
