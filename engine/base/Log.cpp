/*
 * Formats a line, then prints it and hands it to the readers under one mutex, so that lines from
 * different threads do not mix and readers see them in one order.
 */
#include "engine/base/Log.h"

#include "engine/base/Immortal.h"

#include <cstdarg>
#include <cstdio>
#include <list>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::list<std::function<void(std::string_view)>> readers;
    bool printed = true;
};

void write(const char* prefix, const char* suffix, const char* format, va_list arguments)
{
    char text[2048];
    // Cuts the text to 2047 characters; prefix and suffix are added afterwards and survive the
    // cut.
    std::vsnprintf(text, sizeof text, format, arguments);
    const std::string line = std::string(prefix) + text + suffix;

    auto& state = immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    if (state.printed)
        std::fprintf(stderr, "%s\n", line.c_str());
    for (const auto& reader : state.readers)
        reader(line);
}

} // namespace

// A macro, because va_start has to stand in the variadic function itself, whose parameter must be
// called format.
#define WRITE_LINE(prefix, suffix)                                                                                     \
    va_list arguments;                                                                                                 \
    va_start(arguments, format);                                                                                       \
    write(prefix, suffix, format, arguments);                                                                          \
    va_end(arguments)

void log(const char* format, ...)
{
    WRITE_LINE("", "");
}
void logInfo(const char* format, ...)
{
    WRITE_LINE("|* info *| \"", "\"");
}
void logError(const char* format, ...)
{
    WRITE_LINE("|* error *| \"", "\"");
}

Subscription readLog(std::function<void(std::string_view)> reader)
{
    auto& state = immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    // The list iterator stays valid while other readers come and go. Removal takes the mutex that
    // write holds during the call, so a reader must not end its own subscription from inside.
    return Subscription([&state, entry = state.readers.insert(state.readers.end(), std::move(reader))] {
        const std::lock_guard lock(state.mutex);
        state.readers.erase(entry);
    });
}

void setLogPrinted(bool printed)
{
    auto& state = immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    state.printed = printed;
}

} // namespace engine
