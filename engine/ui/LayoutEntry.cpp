/*
 * Reads typed values out of the keys of one JSON object. The getters go through take, which
 * removes the key, so a key can be read once. A missing key gives nullopt, while a value of the
 * wrong kind throws LayoutError. What is left over was never asked for, so refuseUnreadKeys
 * belongs after the last getter.
 */
#include "engine/ui/LayoutEntry.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

using Json = nlohmann::json;

[[noreturn]] void refuse(const char* key, const Json& value, const char* wanted)
{
    throw LayoutError("\"" + std::string(key) + "\" is " + value.dump() + ", not " + wanted);
}

/// A number, or "50%", "100%-20" and the like.
std::optional<double> length(const Json& value, float whole)
{
    if (value.is_number())
        return value.get<double>();
    if (!value.is_string())
        return std::nullopt;

    const std::string& text = value.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    double percent = 0;
    const auto [sign, error] = std::from_chars(text.data(), end, percent);
    // For "50" the sign pointer is at the end, where the string's closing null is read and
    // refused.
    if (error != std::errc() || *sign != '%')
        return std::nullopt;

    double extra = 0;
    const char* rest = sign + 1;
    // The sign is skipped by hand because from_chars takes no "+". The number after it has to
    // reach the end of the text, so "50%+10px" is refused.
    if (rest != end && ((*rest != '+' && *rest != '-') || std::from_chars(rest + 1, end, extra).ptr != end))
        return std::nullopt;
    // In a whole of 300, "100%-20" gives 280. With nothing after the percent sign, extra is 0.
    return whole * percent / 100 + (*rest == '-' ? -extra : extra);
}

} // namespace

std::optional<Json> LayoutEntry::take(const char* key)
{
    const auto found = m_unread.find(key);
    if (found == m_unread.end())
        return std::nullopt;
    // Moved out first, since the erase destroys the element.
    std::optional<Json> value(std::in_place, std::move(*found));
    m_unread.erase(found);
    return value;
}

std::optional<std::string> LayoutEntry::text(const char* key)
{
    const auto value = take(key);
    // A key set to null is present, so it is refused and not treated as missing. The other getters
    // do the same.
    if (value && !value->is_string())
        refuse(key, *value, "a text");
    return value ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::optional<float> LayoutEntry::number(const char* key)
{
    const auto value = take(key);
    if (value && !value->is_number())
        refuse(key, *value, "a number");
    return value ? std::optional(value->get<float>()) : std::nullopt;
}

std::optional<int> LayoutEntry::integer(const char* key)
{
    const auto value = take(key);
    // 2.0 is refused as well, since the JSON library reads it as a floating-point number.
    if (value && !value->is_number_integer())
        refuse(key, *value, "a whole number");
    return value ? std::optional(value->get<int>()) : std::nullopt;
}

std::optional<bool> LayoutEntry::flag(const char* key)
{
    const auto value = take(key);
    if (value && !value->is_boolean())
        refuse(key, *value, "true or false");
    return value ? std::optional(value->get<bool>()) : std::nullopt;
}

std::optional<Color> LayoutEntry::color(const char* key)
{
    const auto value = text(key);
    if (!value)
        return std::nullopt;
    // Six digits mean full opacity: "#ffe45c" becomes "#ffe45cff", which is 255, 228, 92 and 255.
    const std::string digits = value->size() == 7 ? *value + "ff" : *value;
    std::uint32_t rgba = 0;
    // The length is tested first, so that the ninth index exists. Parsing has to reach it, which
    // refuses "#12345g".
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(&digits[1], &digits[9], rgba, 16).ptr != &digits[9])
        refuse(key, *value, "a colour such as #ffe45c");
    // The cast keeps the lowest eight bits, so each shift brings one channel down into them.
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

std::optional<Insets> LayoutEntry::insets()
{
    const auto value = take("insets");
    if (!value)
        return std::nullopt;
    const Json& sides = *value;
    if (!sides.is_array() || sides.size() != 4 ||
        !std::all_of(sides.begin(), sides.end(), std::mem_fn(&Json::is_number)))
        refuse("insets", sides, "four numbers");
    return Insets{sides[0], sides[1], sides[2], sides[3]};
}

std::optional<Vec2> LayoutEntry::point(const char* key)
{
    const auto value = take(key);
    if (!value)
        return std::nullopt;
    // Shares count from the parent's width for the first number and from its height for the
    // second.
    if (value->is_array() && value->size() == 2) {
        const auto x = length((*value)[0], m_parentSize.width);
        const auto y = length((*value)[1], m_parentSize.height);
        if (x && y)
            return Vec2(*x, *y);
    }
    // Both a wrong shape and an unreadable length end here. No return is needed, since refuse
    // always throws.
    refuse(key, *value, "two numbers or shares such as \"50%+10\"");
}

std::optional<Size> LayoutEntry::size(const char* key)
{
    const auto value = point(key);
    // In a parent 300 wide, ["100%", 40] is 300 by 40.
    return value ? std::optional(Size(value->x, value->y)) : std::nullopt;
}

std::optional<int> LayoutEntry::choice(const char* key, std::initializer_list<std::string_view> words)
{
    const auto value = text(key);
    if (!value)
        return std::nullopt;
    const auto found = std::find(words.begin(), words.end(), *value);
    if (found == words.end())
        refuse(key, *value, "one of the known words");
    // The result is the word's place in the list, so the order of the words matters: the third
    // word gives 2.
    return static_cast<int>(found - words.begin());
}

void LayoutEntry::refuseUnreadKeys() const
{
    // Names just one key, even when several are left.
    if (!m_unread.empty())
        throw LayoutError("unknown key \"" + m_unread.begin().key() + "\"");
}

} // namespace engine
