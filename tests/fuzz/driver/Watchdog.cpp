// Makes a hang or a runaway allocation end like any other crash, with the stack of the culprit. It counts processor
// time, so a busy machine does not set it off.
#include "tests/fuzz/driver/Driver.h"

#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace fuzz {

namespace {

constexpr long kMostKilobytes = 1500 * 1024;

int g_patience = 0;
volatile std::sig_atomic_t g_hungrySeconds = 0;

[[noreturn]] void giveUp(std::string_view why)
{
    std::signal(SIGPROF, SIG_IGN);
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, why.data(), why.size());
    std::abort();
}

void everySecond(int)
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    if (usage.ru_maxrss > kMostKilobytes)
        giveUp("SUMMARY: too much memory\n");
    g_hungrySeconds = g_hungrySeconds + 1;
    if (g_hungrySeconds > g_patience)
        giveUp("SUMMARY: too much time\n");
}

} // namespace

void feedWatchdog()
{
    g_hungrySeconds = 0;
}

void startWatchdog(int seconds)
{
    g_patience = seconds;
    std::signal(SIGPROF, everySecond);
    const itimerval eachSecond{{1, 0}, {1, 0}};
    ::setitimer(ITIMER_PROF, &eachSecond, nullptr);
}

} // namespace fuzz
