// Scripts are mutated step by step and field by field, since flipping their bytes would only make them unreadable.
#pragma once

#include <string>
#include <vector>

namespace fuzz {

struct Script {
    explicit Script(std::string_view text);

    std::string stepsText() const;
    std::string text() const { return "from " + std::string(opening) + '\n' + stepsText(); }

    /// One of `kOpenings`.
    std::string_view opening = "splash";
    std::vector<std::string> steps;
};

void mutate(Script& script, unsigned seed);

} // namespace fuzz
