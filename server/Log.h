// The server's log: lines on stderr, which leaves stdout to the line that says it is ready.
#pragma once

#include <cstdio>
#include <string>

namespace server {

inline void logLine(const std::string& text)
{
    std::fprintf(stderr, "fishing-server: %s\n", text.c_str());
}

} // namespace server
