// printf-style substitution for formats that come from outside the code, such as the configured texts. Unlike printf
// it cannot be made to misread its arguments: each placeholder takes the next value and shows it as what it is.
//
//     formatText(texts.buyitemsuccess, item->name, amount)     // "You bought %s x %d"
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tools {

struct FormatValue {
    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> FormatValue(T number) : value(static_cast<std::int64_t>(number)) {}
    FormatValue(double number) : value(number) {}
    FormatValue(std::string_view text) : value(text) {}
    FormatValue(const std::string& text) : value(std::string_view(text)) {}
    FormatValue(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

/// Understands "%%" and the placeholders d, i, u, x, X, f, g and s with their flags, width, precision and length.
/// Anything else, and a placeholder with no value left for it, stays in the text as written.
std::string formatValues(std::string_view format, std::initializer_list<FormatValue> values);

template <typename... Values>
std::string formatText(std::string_view format, const Values&... values)
{
    return formatValues(format, {FormatValue(values)...});
}

} // namespace tools
