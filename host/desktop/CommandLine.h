// The options of the desktop program.
#pragma once

#include "engine/app/Director.h"

#include <span>
#include <string>
#include <string_view>

namespace desktop {

extern const char kUsage[];

struct CommandLine {
    engine::StartOptions options;
    bool wantsHelp = false;
    /// What is wrong with the arguments, for the player; empty when nothing is.
    std::string error;
};

/// Reads the arguments after the program's name, and fills in the default folders.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

} // namespace desktop
