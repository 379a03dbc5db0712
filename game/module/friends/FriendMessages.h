// The messages about friends and profiles that are the same on the lobby's session and a room's: their requests built,
// and their answers read into the game's records.
#pragma once

#include "game/commonView/UI_UserInfo.h"
#include "game/module/friends/FriendRecords.h"
#include "protoc/BUSINESS_GET_USER_BASEINFO.pb.h"
#include "protoc/CLIENT_FRIEND_MANAGER.pb.h"
#include "protoc/LOGINSRV_CLIENT_FRIEND.pb.h"

namespace social {

com_protocol::GetUserBaseinfoReq userInfoRequest(const std::string& userName);
com_protocol::ClientFriendDonateGoldReq giftRequest(const std::string& userName);
com_protocol::ClientRemoveFriendReq removalRequest(const std::string& userName);

FriendStates statesOf(const com_protocol::ClientGetFriendDynamicDataRsp& rsp);
/// The player whom the answer is about.
S_ClientFriendStaticData recordOf(const com_protocol::ClientAddFriendRsp& rsp);
S_ClientFriendStaticData recordOf(const UI_UserInfo& info);
bool makesAFriend(const com_protocol::ClientAddFriendRsp& rsp);

/// Reads a profile. If it is the player's own, the items and counters of the global data take its values too.
UI_UserInfo takeProfile(const com_protocol::DetailInfo& detail);
/// Sets the player's items to the counts in the profile.
void storeItems(const com_protocol::DetailInfo& detail);

} // namespace social
