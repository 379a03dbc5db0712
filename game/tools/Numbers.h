// Arithmetic for numbers that come from a server, which may be anything: it stops at the ends of the type's range
// where the plain operators would overflow.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

namespace tools {

template <std::signed_integral T>
constexpr T saturatingAdd(T a, std::type_identity_t<T> b)
{
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T saturatingSub(T a, std::type_identity_t<T> b)
{
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T saturatingMul(T a, std::type_identity_t<T> b)
{
    T product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// A balance of gold or items after a change: never below 0.
template <std::signed_integral T>
constexpr T addToBalance(T balance, std::type_identity_t<T> change)
{
    return std::max<T>(saturatingAdd(balance, change), 0);
}

constexpr int clampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The decimal number at the start of the text, 0 when there is none.
std::int64_t leadingInt64(std::string_view text);
inline int leadingInt(std::string_view text)
{
    return clampToInt(leadingInt64(text));
}

} // namespace tools
