/*
 * Decides whether the rest of the process has gone quiet by reading thread states from /proc, and
 * polls until one pass finds nobody busy. A pass looks at the process's own threads first and then
 * at the kernel's softirq threads. It counts only if no other thread went to sleep of its own
 * accord meanwhile. The calling thread is left out of both the scan and the count, since it is
 * awake by definition.
 */
#include "tests/e2e/harness/Threads.h"

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace e2e {

namespace {

bool isBusy(int tasks, const std::string& thread)
{
    // A thread may end between being listed and being opened. The open then gives -1, the read
    // fails on it, and the thread counts as idle.
    const int file = ::openat(tasks, (thread + "/stat").c_str(), O_RDONLY);
    char start[64];
    const ssize_t length = ::read(file, start, sizeof start);
    ::close(file);
    if (length <= 0)
        return false; // it has just ended

    // "id (name) state ..."
    const std::string_view line(start, length);
    // The name may itself hold spaces and brackets, so the search runs from the end: in "12 (a) b)
    // S" the last bracket leads to the S.
    const char state = line.at(line.rfind(')') + 2);
    // D is a wait that signals cannot interrupt, often for a disk. Such a thread goes on by
    // itself, so it is not yet at rest.
    return state == 'R' || state == 'D';
}

using Folder = std::unique_ptr<DIR, int (*)(DIR*)>;

Folder openFolder(const char* path)
{
    return Folder(::opendir(path), ::closedir);
}

/// The ids of the kernel's threads that finish network delivery when it is put off, one per CPU.
std::vector<std::string> softirqThreads()
{
    std::vector<std::string> found;
    const Folder processes = openFolder("/proc");
    while (const dirent* process = processes ? ::readdir(processes.get()) : nullptr) {
        char name[32] = {};
        const int file = ::openat(::dirfd(processes.get()), (process->d_name + std::string("/comm")).c_str(), O_RDONLY);
        const ssize_t length = file >= 0 ? ::read(file, name, sizeof name - 1) : -1;
        if (file >= 0)
            ::close(file);
        if (length > 0 && std::string_view(name).starts_with("ksoftirqd/"))
            found.emplace_back(process->d_name);
    }
    return found;
}

bool anyOtherThreadIsBusy()
{
    const std::string self = std::to_string(::gettid());
    const Folder tasks = openFolder("/proc/self/task");
    while (const dirent* task = ::readdir(tasks.get())) {
        if (task->d_name[0] != '.' && task->d_name != self && isBusy(::dirfd(tasks.get()), task->d_name))
            return true;
    }
    // Gathered on the first pass that gets this far and then kept, which spares later passes a
    // walk through every process.
    static const std::vector<std::string> kernelThreads = softirqThreads();
    const Folder processes = openFolder("/proc");
    for (const std::string& thread : kernelThreads) {
        if (isBusy(::dirfd(processes.get()), thread))
            return true;
    }
    return false;
}

long timesOtherThreadsFellAsleep()
{
    rusage all{};
    rusage own{};
    ::getrusage(RUSAGE_SELF, &all);
    ::getrusage(RUSAGE_THREAD, &own);
    return all.ru_nvcsw - own.ru_nvcsw;
}

} // namespace

bool waitForOtherThreads(std::chrono::seconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The check comes before the clock, so even a patience of zero gets one full pass.
    do {
        // A thread may wake one that was looked at already and fall asleep before its own turn; the count shows it.
        const long before = timesOtherThreadsFellAsleep();
        if (!anyOtherThreadIsBusy() && timesOtherThreadsFellAsleep() == before)
            return true;
        std::this_thread::yield();
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

} // namespace e2e
