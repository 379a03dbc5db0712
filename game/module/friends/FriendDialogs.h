// How the lobby's and the table's friends modules put their dialogs on the running scene, one of a kind at a time.
#pragma once

#include "engine/app/Director.h"
#include "engine/scene/Layer.h"
#include "game/commonView/SceneViewManage.h"
#include "game/commonView/UI_UserInfo.h"
#include "game/module/friends/FriendRecords.h"

namespace social {

/// The scene's child with the dialog's tag, if it is of that very class.
template <class Dialog>
Dialog* openDialog()
{
    const engine::Scene* scene = engine::director().scene();
    return scene ? scene->child<Dialog>(Dialog::kTag) : nullptr;
}

/// Refreshes the list if it is open, and else opens it unless `onlyRefresh`.
template <class List>
void showFriendList(const Friends& friends, const FriendStates& states, bool onlyRefresh)
{
    if (List* list = openDialog<List>())
        list->updateFriendsList(friends, states);
    else if (!onlyRefresh)
        SceneViewManage::addDialog(List::createWithFriendsInfo(friends, states), "friendslist", List::kZOrder,
                                   List::kTag);
}

inline constexpr int kOwnProfileTag = 140;
inline constexpr int kFriendProfileTag = 115;
inline constexpr int kStrangerProfileTag = 110;

/// Does nothing while a profile is open for the same reason.
void showProfile(const UI_UserInfo& info, enOpenReason reason);

} // namespace social
