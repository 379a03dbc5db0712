// Everything a player can own, numbered as gifts and items are on the wire and in config/item.xml.
#pragma once

#include <cstdint>

namespace server {

namespace goods {
enum Type : std::uint32_t {
    Gold = 1,
    PhoneCard = 3,
    Trumpet = 4,
    LightCannon = 5,
    Flower = 6,
    Misfire = 7,
    Slipper = 8,
    Voucher = 9,
    AutoFire = 10,
    LockBullet = 11,
};

// The client keeps the currencies in counters of their own, apart from its items.
constexpr bool isItem(Type type)
{
    return type != Gold && type != PhoneCard && type != Voucher;
}
} // namespace goods

struct Gift {
    goods::Type type;
    std::uint32_t count;
};

} // namespace server
