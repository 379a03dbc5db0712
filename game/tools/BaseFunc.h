// Small helpers for geometry and text that models and screens share. Those that act on nodes are in NodeFunc.h.
#pragma once

#include "game/tools/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// The heading from point 1 to point 2 in degrees, clockwise from up: above -90 and at most 270.
float CalAngleA(float x1, float y1, float x2, float y2);
float CalLineLength(float x1, float y1, float x2, float y2);

/// The number in decimal.
std::string ConverString(std::int64_t value);

/// "March 2nd,2015". A month or day out of range is left out, and so is the year -1.
std::string GetEnglistDateString(int month, int day, int year);

/// Appends the pieces between the separators. An empty piece counts, except at the very end.
void My_SplitString(std::string_view text, char separator, std::vector<std::string>& pieces);

/// Converts between two iconv character sets into a cleared buffer. 0 on success, -1 on failure.
int code_convert(const char* from, const char* to, const char* input, std::size_t inputLength, char* output,
                 std::size_t outputSize);
/// UTF-8 to GB2312 and back. The result is empty when any character cannot be converted.
std::string u2a(const char* text, std::size_t length);
std::string a2u(const char* text, std::size_t length);

} // namespace tools
