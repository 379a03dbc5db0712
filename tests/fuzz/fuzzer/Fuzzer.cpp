// The libFuzzer target; scripts/fuzz builds and runs it. An input is a script (see driver/Driver.h).
//
// A crash does not end the run. The first script to cause each kind is cut down to the steps that matter and saved in
// the folder "findings". Given just a file, the program plays it in its own process, with
// the game's log and the whole report.
#include "tests/fuzz/driver/Driver.h"
#include "tests/fuzz/fuzzer/Counters.h"
#include "tests/fuzz/fuzzer/Mutator.h"
#include "tests/fuzz/fuzzer/Snapshot.h"

#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace fuzz;

std::map<std::string_view, Snapshot> g_snapshots;
std::set<std::string> g_crashes;
std::size_t g_stepsPlayed = 0;

/// Drops ever smaller runs of steps, as long as the crash stays the same.
void shrink(Script& script, const std::string& crash)
{
    for (std::size_t run = script.steps.size(); run > 1;) {
        run = (run + 1) / 2;
        for (std::size_t end = script.steps.size(); end > 0;) {
            const std::size_t begin = end - std::min(run, end);
            Script shorter = script;
            shorter.steps.erase(shorter.steps.begin() + begin, shorter.steps.begin() + end);
            if (g_snapshots.at(script.opening).play(shorter.stepsText()) == crash)
                script = std::move(shorter);
            end = begin;
        }
    }
}

void save(const Script& script, const std::string& crash)
{
    std::filesystem::create_directories("findings");
    const std::string path = "findings/" + std::to_string(std::hash<std::string>()(crash) % 1'000'000);
    std::ofstream(path) << script.text();
    std::cerr << "FOUND " << path << ": " << crash << '\n';
}

[[noreturn]] void replay(const char* path)
{
    std::stringstream script;
    script << std::ifstream(path).rdbuf();
    {
        Driver game;
        startWatchdog(Snapshot::kPatienceSeconds);
        game.play(script.str());
        game.runOut();
    }
    std::exit(0);
}

} // namespace

// Every page that a fork touches must be copied, so freed memory is held back only briefly.
extern "C" const char* __asan_default_options()
{
    return "handle_abort=1:quarantine_size_mb=8:max_allocation_size_mb=512:allocator_release_to_os_interval_ms=-1";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    if (*count == 2 && std::filesystem::is_regular_file((*arguments)[1]))
        replay((*arguments)[1]);
    google::protobuf::SetLogHandler(nullptr);
    for (const std::string_view opening : kOpenings)
        g_snapshots.try_emplace(opening, opening);
    std::atexit([] { std::cerr << "stat::steps_played: " << g_stepsPlayed << '\n'; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Script script({reinterpret_cast<const char*>(data), size});
    g_stepsPlayed += script.steps.size();
    const std::string crash = g_snapshots.at(script.opening).play(script.stepsText());
    if (!crash.empty() && g_crashes.insert(crash).second) {
        save(script, crash); // shrinking may outlast the run
        shrink(script, crash);
        save(script, crash);
        std::fill(coverageCounters().begin(), coverageCounters().end(), 0); // keeps the script out of the corpus
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed)
{
    Script script({reinterpret_cast<const char*>(data), size});
    mutate(script, seed);
    std::string text;
    while ((text = script.text()).size() > room && !script.steps.empty())
        script.steps.pop_back();
    return text.copy(reinterpret_cast<char*>(data), room);
}
