/*
 * Reads a leading decimal number with strtoll, which stops at the ends of the range and needs a
 * terminated copy.
 */
#include "game/tools/Numbers.h"

#include <cstdlib>
#include <string>

namespace tools {

std::int64_t leadingInt64(std::string_view text)
{
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

} // namespace tools
