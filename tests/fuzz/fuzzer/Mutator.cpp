/*
 * Splits a script into its opening and its steps, and changes it by inserting, varying, repeating
 * and erasing whole steps. mutate draws its random choices from one StepMaker made from the seed,
 * which also writes the new steps. Afterwards the script is cut to its maximum length.
 */
#include "tests/fuzz/fuzzer/Mutator.h"

#include "tests/fuzz/driver/Driver.h"
#include "tests/fuzz/fuzzer/StepMaker.h"

#include <algorithm>

namespace fuzz {

namespace {

constexpr std::size_t kMostSteps = 240;

std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty())
        lines.emplace_back(takeUntil('\n', text));
    return lines;
}

} // namespace

Script::Script(std::string_view text)
{
    // The first line is consumed whatever it says; if it names no known opening, "splash" remains.
    // The view is taken from kOpenings, not from the text, so it does not depend on the input's
    // lifetime.
    const std::string_view first = takeUntil('\n', text);
    for (const std::string_view known : kOpenings) {
        if (first == "from " + std::string(known))
            opening = known;
    }
    steps = linesOf(text);
}

std::string Script::stepsText() const
{
    std::string text;
    for (const std::string& step : steps)
        text += step + '\n';
    return text;
}

void mutate(Script& script, unsigned seed)
{
    StepMaker maker(seed);
    std::vector<std::string>& steps = script.steps;
    // Removed first, so that a script ends up with at most the one "quit" that may be added at the
    // end.
    std::erase(steps, "quit");
    if (steps.empty() || maker.chance(50)) {
        // The repeated names are weights: "lobby" and "table" fill four of the thirteen places
        // each.
        script.opening =
            maker.pick<std::string_view>({"splash", "doorstep", "lobby", "lobby", "lobby", "lobby", "table", "table",
                                          "table", "table", "top-seat", "top-seat", "top-seat"});
        steps.clear();
    }

    // A fork costs as much as dozens of steps, so each mutation changes a lot.
    for (int changes = 10 + maker.below(30); changes > 0; --changes) {
        // May be the end, where there is no step to vary or erase; the first branch catches that
        // case.
        const auto place = steps.begin() + maker.below(steps.size() + 1);
        if (place == steps.end() || maker.chance(45)) {
            const std::vector<std::string> added = linesOf(maker.someSteps(script.opening));
            steps.insert(maker.chance(50) ? place : steps.end(), added.begin(), added.end());
        } else if (maker.chance(60)) {
            *place = maker.varied(*place);
        } else if (maker.chance(50)) {
            steps.erase(place);
        } else {
            // Copied before the insertion, which may move the steps and invalidate place.
            const std::string repeated = maker.varied(*place);
            steps.insert(steps.begin() + maker.below(steps.size()), repeated);
        }
    }
    while (steps.size() > kMostSteps) {
        // A run has 1 to 60 steps and more than 240 are present, so the subtraction below stays
        // positive.
        const std::size_t run = 1 + maker.below(kMostSteps / 4);
        const auto first = steps.begin() + maker.below(steps.size() - run);
        steps.erase(first, first + run);
    }
    if (maker.chance(3))
        steps.insert(steps.end() - maker.below(steps.size() / 2 + 1), "quit");
}

} // namespace fuzz
