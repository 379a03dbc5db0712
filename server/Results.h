// The values of an answer's `result`. The player sees the texts that config/error.xml has for them.
#pragma once

namespace server::result {

enum Code {
    Ok = 0,
    BadRequest = 3001,
    NameTaken = 3002,
    InvalidName = 3003,
    NoSuchPlayer = 3004,
    SessionExpired = 3005,
    NotEnoughGold = 3006,
    NotEnoughItems = 3007,
    CannonJammed = 3008,
    NothingToClaim = 3009,
    NoFreeGoldLeft = 3010,
    WrongOldPassword = 3011,
    WrongPassword = 3018,
    NoTrumpet = 3025,
    NotAFriend = 3030,
    AlreadyGiven = 3031,
    Declined = 3032,
};

} // namespace server::result
