#pragma once

#include "engine/base/Subscription.h"

#include <string_view>

// The log: lines on stderr, from any thread.
namespace engine {

/// Writes one line as it stands.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
/// Write `|* info *| "text"` and `|* error *| "text"`.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Also hands every line to `reader`, on the thread that logs it. The reader must not log.
Subscription readLog(std::function<void(std::string_view line)> reader);
/// Whether lines go to stderr; readers get them either way.
void setLogPrinted(bool printed);

} // namespace engine
