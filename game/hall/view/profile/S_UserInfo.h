// A player's card as the lobby's dialogs hand it to one another.
#pragma once

#include "game/commonView/profile/PlayerCard.h"

namespace hall {

struct S_UserInfo : profile::Card {
    std::string mail; ///< empty while none is bound
};

} // namespace hall
