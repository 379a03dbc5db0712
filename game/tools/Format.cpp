/*
 * Fills a format with values by scanning for percent signs, parsing the placeholder behind each
 * and printing the next value through snprintf. The type stored in the value picks the overload of
 * `render`, which builds a fresh conversion to suit that type. The format's own conversion letter
 * therefore affects only the style, and can never make snprintf read an argument as the wrong
 * type.
 */
#include "game/tools/Format.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace tools {

namespace {

constexpr std::string_view kDigits = "0123456789";
/// Width and precision have at most this many digits, so that no format can ask for a huge text.
constexpr std::size_t kMostDigits = 2;

struct Placeholder {
    std::string flags;
    std::string width;
    std::string precision; ///< with its point
    char conversion = 0;
    std::size_t size = 0; ///< of all of it, with the percent sign
};

/// Reads the placeholder whose percent sign starts `text`.
std::optional<Placeholder> readPlaceholder(std::string_view text)
{
    std::size_t position = 1;
    // Consumes the longest run of allowed characters from the current position, up to the limit,
    // and returns it. An empty run is fine, which makes each part optional.
    const auto take = [&](std::string_view allowed, std::size_t most) {
        const std::size_t start = position;
        position = std::min({text.find_first_not_of(allowed, start), text.size(), start + most});
        return std::string(text.substr(start, position - start));
    };

    Placeholder placeholder;
    placeholder.flags = take("-+0", 3);
    placeholder.width = take(kDigits, kMostDigits);
    placeholder.precision = take(".", 1);
    if (!placeholder.precision.empty())
        placeholder.precision += take(kDigits, kMostDigits);
    // The length is skipped and not kept, because `render` adds the one that fits the value.
    take("hlzj", 2);
    const std::string conversion = take("diuxXfgs", 1);
    // A third digit of width ends up here: "%123d" reads the width 12, finds "3" instead of a
    // conversion and is rejected.
    if (conversion.empty())
        return std::nullopt;
    placeholder.conversion = conversion.front();
    placeholder.size = position;
    return placeholder;
}

template <typename... Arguments>
std::string print(const std::string& format, Arguments... arguments)
{
    // The first call only measures. The second may write one byte more than the size, since the
    // terminator lands on the string's own.
    const int size = std::snprintf(nullptr, 0, format.c_str(), arguments...);
    std::string text(static_cast<std::size_t>(std::max(size, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format.c_str(), arguments...);
    return text;
}

std::string render(const Placeholder& placeholder, const char* conversion, auto number)
{
    return print("%" + placeholder.flags + placeholder.width + placeholder.precision + conversion, number);
}

std::string render(const Placeholder& placeholder, double number)
{
    // A fraction under any other conversion is shown by "g", so 2.5 for "%d" prints as 2.5.
    return render(placeholder, placeholder.conversion == 'f' ? "f" : "g", number);
}

std::string render(const Placeholder& placeholder, std::int64_t number)
{
    switch (placeholder.conversion) {
    case 'f':
    case 'g': return render(placeholder, static_cast<double>(number));
    case 'x': return render(placeholder, "llx", static_cast<unsigned long long>(number));
    case 'X': return render(placeholder, "llX", static_cast<unsigned long long>(number));
    // "u" and "s" end here too, so -1 for "%u" prints as -1.
    default: return render(placeholder, "lld", static_cast<long long>(number));
    }
}

std::string render(const Placeholder& placeholder, std::string_view text)
{
    // Only the minus is passed on, as "+" and "0" have no defined meaning for text.
    const bool alignLeft = placeholder.flags.find('-') != std::string::npos;
    // A precision meant for a number would cut the text short: "%.2d" given "abc" still prints all
    // of it.
    const std::string precision = placeholder.conversion == 's' ? placeholder.precision : "";
    return print((alignLeft ? "%-" : "%") + placeholder.width + precision + "s", std::string(text).c_str());
}

} // namespace

std::string formatValues(std::string_view format, std::initializer_list<FormatValue> values)
{
    std::string text;
    const FormatValue* next = values.begin();
    for (std::size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
        text += format.substr(0, percent);
        format.remove_prefix(percent);

        const std::optional<Placeholder> placeholder = readPlaceholder(format);
        if (placeholder && next != values.end()) {
            text += std::visit([&](auto value) { return render(*placeholder, value); }, next->value);
            ++next;
            format.remove_prefix(placeholder->size);
        } else {
            text += '%';
            // "%%" becomes one percent sign. Otherwise only the sign is consumed, and the rest is
            // copied as plain text: a "%d" with no value left stays "%d".
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
        }
    }
    return text.append(format);
}

} // namespace tools
