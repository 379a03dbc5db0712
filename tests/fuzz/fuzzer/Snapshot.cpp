/*
 * Keeps a forked process waiting at an opening and has it fork once more for each script. play
 * puts the steps into shared memory and wakes the snapshot through a socket; the snapshot starts a
 * player, waits for it and sends back its exit status. Counters return through the shared memory
 * and the crash report through a memory file. Both exist once per snapshot, so it can play only
 * one script at a time.
 */
#include "tests/fuzz/fuzzer/Snapshot.h"

#include "engine/base/Log.h"
#include "tests/fuzz/driver/Driver.h"
#include "tests/fuzz/fuzzer/Counters.h"

#include <google/protobuf/stubs/logging.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace fuzz {

namespace fs = std::filesystem;

/// Memory that the fuzzer, the snapshot and its forks share. The coverage counters follow it.
struct Snapshot::Exchange {
    // The number of bytes used in steps, which has no terminator.
    std::size_t length;
    char steps[kLongestScript];

    // Points just past the struct, where the constructor's mapping reserves room for the counters.
    std::uint8_t* counters() { return reinterpret_cast<std::uint8_t*>(this + 1); }
};

namespace {

void copyFolder(const fs::path& from, const fs::path& to)
{
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

std::string summaryIn(int report)
{
    std::string text(static_cast<std::size_t>(::lseek(report, 0, SEEK_END)), '\0');
    ::pread(report, text.data(), text.size(), 0);
    // When there is no summary, find returns npos; limiting it to the size gives an empty view
    // where substr would throw.
    std::string_view summary = std::string_view(text).substr(std::min(text.find("SUMMARY: "), text.size()));
    // Every abort has the same summary; the line before the report says why.
    if (summary.starts_with("SUMMARY: AddressSanitizer: ABRT"))
        summary = text;
    // Leak summaries contain byte and allocation counts, which would make the same leak look like
    // many kinds of crash.
    if (summary.find(" leaked in ") != std::string_view::npos)
        return "SUMMARY: leak";
    return summary.empty() ? "died without a report" : std::string(takeUntil('\n', summary));
}

} // namespace

Snapshot::Snapshot(std::string_view opening)
    : m_exchange(static_cast<Exchange*>(::mmap(nullptr, sizeof(Exchange) + coverageCounters().size(),
                                               PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))),
      m_report(::memfd_create("report", 0))
{
    int ends[2];
    if (m_exchange == MAP_FAILED || m_report < 0 || ::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category());
    const bool isSnapshot = ::fork() == 0;
    // The bool serves as index: the fuzzer keeps end 0 and the snapshot end 1.
    m_socket = ends[isSnapshot];
    ::close(ends[!isSnapshot]);
    if (isSnapshot)
        serve(opening);
}

void Snapshot::serve(std::string_view opening)
{
    std::signal(SIGINT, SIG_IGN); // it ends with the fuzzer, and tidies up
    engine::setLogPrinted(false);
    google::protobuf::SetLogHandler(nullptr);
    auto game = std::make_unique<Driver>();
    if (!game->play(openingSteps(opening)))
        throw std::runtime_error("cannot reach the opening " + std::string(opening));
    // Forks have their own memory but share the disk, so the data folder needs a copy from which
    // it can be restored.
    const fs::path data = game->dataFolder();
    const fs::path savedData = data.string() + "-saved";
    copyFolder(data, savedData);

    // The read returns 0 once no process holds the other end of the socket, and the loop ends.
    for (int status = 0; ::read(m_socket, &status, sizeof status) > 0;) {
        ::ftruncate(m_report, 0);
        ::lseek(m_report, 0, SEEK_SET);
        const pid_t player = ::_Fork(); // ASan would prepare a plain fork for threads, which is slow
        if (player == 0) {
            ::dup2(m_report, STDERR_FILENO);
            // A fork does not inherit interval timers, so each player must start its own.
            startWatchdog(kPatienceSeconds);
            const std::span<std::uint8_t> counters = coverageCounters();
            // Drops what the launch and the opening have counted, so that the coverage is the
            // script's alone.
            std::memset(counters.data(), 0, counters.size());
            const std::string_view steps(m_exchange->steps, m_exchange->length);
            game->play(steps);
            game->runOut();
            // Copied before any teardown, which would add to the counts. A player that crashes
            // earlier never gets here.
            std::memcpy(m_exchange->counters(), counters.data(), counters.size());
            // A proper exit, with its search for leaks, costs more than a script does.
            if (steps.find("quit\n") == std::string_view::npos)
                ::_exit(0);
            // Teardown and leak search get 20 seconds instead of 2.
            startWatchdog(10 * kPatienceSeconds);
            // std::exit does not destroy local objects, so the game has to be destroyed by hand
            // before leaks are searched for.
            game.reset();
            std::exit(0);
        }
        ::waitpid(player, &status, 0);
        // Runs after crashes too, so the next script finds the folder as the opening left it.
        copyFolder(savedData, data);
        ::send(m_socket, &status, sizeof status, MSG_NOSIGNAL);
    }
    fs::remove_all(data);
    fs::remove_all(savedData);
    ::_exit(0);
}

std::string Snapshot::play(std::string_view steps)
{
    // Anything beyond 262144 bytes is cut off.
    m_exchange->length = steps.copy(m_exchange->steps, kLongestScript);
    int status = 0;
    // libFuzzer's alarm interrupts the wait now and then.
    if (::write(m_socket, &status, sizeof status) <= 0 ||
        TEMP_FAILURE_RETRY(::read(m_socket, &status, sizeof status)) <= 0)
        throw std::runtime_error("a snapshot has died");
    // This is the raw status from waitpid: zero means an exit with code 0, while a signal or
    // another code gives something else.
    if (status != 0)
        return summaryIn(m_report);
    // Reached only after a clean exit; after a crash, this process's counters are left as they
    // were.
    std::memcpy(coverageCounters().data(), m_exchange->counters(), coverageCounters().size());
    return {};
}

} // namespace fuzz
