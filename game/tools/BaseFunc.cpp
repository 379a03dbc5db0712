/*
 * Computes headings and distances, builds date text, splits strings and converts character sets,
 * without keeping any state. The two text conversions share one path: a helper sizes the buffer,
 * iconv fills it, and a failure comes back as an empty string.
 */
#include "game/tools/BaseFunc.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tools {

namespace {

const char* ordinalSuffix(int day)
{
    // 10 to 19 must be caught before the last digit is looked at: 12 gives "th", but 22 gives
    // "nd".
    if (day / 10 == 1)
        return "th";
    switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

std::string convert(const char* from, const char* to, const char* text, std::size_t length)
{
    std::string buffer(2 * length + 2, '\0');
    if (code_convert(from, to, text, length, buffer.data(), buffer.size()) != 0)
        return {};
    // Reading up to the first zero drops the unused tail of the buffer, and also whatever follows
    // a zero inside the text.
    return buffer.c_str();
}

} // namespace

float CalAngleA(float x1, float y1, float x2, float y2)
{
    // A level line would divide by zero below. Two equal points give 0.
    if (y2 == y1)
        return x2 > x1 ? 90.0f : x2 < x1 ? 270.0f : 0.0f;

    // Not the exact pi: every client of a table must arrive at the same angles.
    constexpr double kPi = 3.1415926;
    const double slope = (x2 - x1) / (y2 - y1);
    const auto angle = static_cast<float>(std::atan(slope) * 180 / kPi);
    // The arctangent covers only -90 to 90, so a target with the smaller y needs half a turn more:
    // from (0,0) to (1,-1) it gives -45, which becomes 135.
    return y2 < y1 ? angle + 180 : angle;
}

float CalLineLength(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return std::sqrt(dy * dy + dx * dx);
}

std::string ConverString(std::int64_t value)
{
    return std::to_string(value);
}

std::string GetEnglistDateString(int month, int day, int year)
{
    constexpr std::array kMonths{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
    std::string text;
    if (month >= 1 && month <= 12)
        text += kMonths[month - 1];
    if (day >= 1 && day <= 31)
        text.append(" ").append(std::to_string(day)).append(ordinalSuffix(day));
    if (year != -1)
        text.append(",").append(std::to_string(year));
    return text;
}

void My_SplitString(std::string_view text, char separator, std::vector<std::string>& pieces)
{
    while (!text.empty()) {
        // Without a further separator the search gives npos, which the minimum turns into the rest
        // of the text. "a,,b," yields "a", "" and "b".
        const std::size_t end = std::min(text.find(separator), text.size());
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

int code_convert(const char* from, const char* to, const char* input, std::size_t inputLength, char* output,
                 std::size_t outputSize)
{
    // iconv writes no terminator, so the zeros set here end any result shorter than the buffer.
    std::fill_n(output, outputSize, '\0');
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return -1;
    char* unread = const_cast<char*>(input); // iconv only reads it
    const std::size_t result = iconv(converter, &unread, &inputLength, &output, &outputSize);
    iconv_close(converter);
    return result == static_cast<std::size_t>(-1) ? -1 : 0;
}

std::string u2a(const char* text, std::size_t length)
{
    return convert("utf-8", "gb2312", text, length);
}

std::string a2u(const char* text, std::size_t length)
{
    return convert("gb2312", "utf-8", text, length);
}

} // namespace tools
