// fishing-paths: prints what the fish path generator makes of trace notices, for comparing builds and clients.

#include "game/games/fish/paths/FishTraceFactory.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr const char* kUsage = R"(Usage: fishing-paths < CASES

Reads lines of
    seed queue category kind width height
(one size per run) and prints, for each, "case", the six values and the number of records, then a line a record:
    FishKind IsBezier IsRegular InIsCloud InOrnamentID FishColor InitCount x0 y0 x1 y1 ...
)";

constexpr float kMaxVisibleSize = 1e6f;

struct Case {
    // Wide enough for a 32-bit value written signed or unsigned.
    long long seed = 0, queue = 0, category = 0, kind = 0;
    float width = 0, height = 0;
};

// Takes exactly six numbers. Reading a further word must fail, so "1 0 2 3 1280 720" passes and
// the same line with "x" after it does not.
std::optional<Case> parse(const std::string& line)
{
    std::istringstream in(line);
    Case read;
    std::string surplus;
    if (!(in >> read.seed >> read.queue >> read.category >> read.kind >> read.width >> read.height) || in >> surplus)
        return std::nullopt;
    return read;
}

bool isUsable(float size)
{
    // Both ends are allowed. A NaN fails the comparisons and is refused.
    return size >= FishTraceFactory::kMinVisibleSize && size <= kMaxVisibleSize;
}

// Echoes the words of the input line rather than the parsed values, so a seed written as
// 4294967295 is not printed as -1. Only the spacing is evened out.
void print(const std::string& line, const FishTraceFactory::Traces& traces)
{
    std::printf("case");
    std::istringstream in(line);
    for (std::string value; in >> value;)
        std::printf(" %s", value.c_str());
    std::printf(" %zu\n", traces.size());

    for (const fish::tagServerFishTrace& trace : traces) {
        std::printf("%d %d %d %d %d %d %d", trace.FishKind, trace.IsBezier, trace.IsRegular, trace.InIsCloud,
                    trace.InOrnamentID, trace.FishColor, trace.InitCount);
        // `InitCount` says how many entries of the two arrays are in use. Nine significant digits
        // identify a float exactly, so any difference between two outputs is a real one.
        for (int i = 0; i < trace.InitCount; ++i)
            std::printf(" %.9g %.9g", trace.InitX[i], trace.InitY[i]);
        std::printf("\n");
    }
}

// Returns the exit status, so that `main` can refuse and stop in one statement. Results of earlier
// lines have been printed by then.
int refuse(int lineNumber, const char* why)
{
    std::fprintf(stderr, "fishing-paths: line %d: %s\n", lineNumber, why);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        const bool asked = std::string(argv[1]) == "--help";
        std::fputs(kUsage, asked ? stdout : stderr);
        return asked ? 0 : 2;
    }

    std::optional<Case> first;
    std::string line;
    // Blank lines are skipped but counted, so the number in a message matches the input.
    for (int number = 1; std::getline(std::cin, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const std::optional<Case> notice = parse(line);
        if (!notice)
            return refuse(number, "expected: seed queue category kind width height");
        if (!isUsable(notice->width) || !isUsable(notice->height))
            return refuse(number, "width and height must be between 8 and 1000000");
        if (!first)
            first = notice;
        if (notice->width != first->width || notice->height != first->height)
            return refuse(number, "one size per run: the path tables keep the first");

        // A new factory for each case. Its errors go to stderr, which keeps them out of the output
        // being compared.
        FishTraceFactory factory(notice->width, notice->height,
                                 [](const char* error) { std::fprintf(stderr, "%s\n", error); });
        FishTraceFactory::Traces traces;
        // The cast keeps the low 32 bits, so -1 and 4294967295 mean the same seed.
        factory.genRandAllFishTrace(traces, static_cast<int>(notice->seed), notice->queue != 0,
                                    static_cast<unsigned>(notice->category),
                                    static_cast<fish::enFishKind>(static_cast<int>(notice->kind)));
        print(line, traces);
    }
    // The results of `printf` are not looked at above. A write that failed, on a full disk for
    // instance, turns into status 1 here.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
