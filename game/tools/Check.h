// The game's log lines, and the checks that log and leave the function. The game throws nothing: a step that cannot
// go on says why and returns.
//
//     LOG_INFO("server info:%s", ip.c_str());
//     CHECK_PTR(layout, false);            // logs "layout=nullptr!!" and returns false
//     CHECK_TRUE(session->IsValid());      // logs "(session->IsValid())=false!!" and returns
//     CHECK_PTR_AS("info", findSeat(name), nullptr);
#pragma once

#include "engine/base/Log.h"

namespace tools {

/// The place in the source that a log line names. A helper that checks on its caller's behalf takes
/// `Site site = Site::here()` as its last parameter.
struct Site {
    const char* file;
    const char* function;
    int line;

    static constexpr Site here(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                               int line = __builtin_LINE())
    {
        return {file, function, line};
    }
};

/// The lines of a failed null check and a failed false check, for a caller that goes on.
[[gnu::cold]] void logNull(const char* name, Site site = Site::here());
[[gnu::cold]] void logFalse(const char* expression, Site site = Site::here());

} // namespace tools

#define LOG_INFO(...) ::engine::logInfo(__VA_ARGS__)
#define LOG_ERROR(...) ::engine::logError(__VA_ARGS__)

/// The last argument of each check is what the function returns; a void function leaves it out.
#define CHECK_PTR(pointer, ...) CHECK_PTR_AS(#pointer, pointer, __VA_ARGS__)
#define CHECK_TRUE(condition, ...) CHECK_TRUE_AS(#condition, condition, __VA_ARGS__)

#define CHECK_PTR_AS(name, pointer, ...) FISHING_CHECK(::tools::logNull, name, pointer, __VA_ARGS__)
#define CHECK_TRUE_AS(name, condition, ...) FISHING_CHECK(::tools::logFalse, name, condition, __VA_ARGS__)

#define FISHING_CHECK(report, name, value, ...)                                                                        \
    do {                                                                                                               \
        if (!(value)) {                                                                                                \
            report(name);                                                                                              \
            return __VA_ARGS__;                                                                                        \
        }                                                                                                              \
    } while (false)
