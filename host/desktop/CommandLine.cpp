/*
 * Turns the arguments into start options, or into a request for help or an error text. The
 * defaults are filled in first and each option then overwrites its own, so the last of several
 * equal options wins. Reading stops at the first problem, and the options are meaningful only if
 * neither wantsHelp nor error is set.
 */
#include "host/desktop/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace desktop {

const char kUsage[] = R"(Usage: fishing [--package DIR] [--data DIR] [--size WxH]

The fish-hunting game. It needs its servers: ./play starts local ones along with it.

  --package DIR  the app package (default: "package" beside this program)
  --data DIR     where settings and records are kept, created when missing
                 (default: $XDG_DATA_HOME/fishing, or ~/.local/share/fishing)
  --size WxH     the window's size, each side from 240 to 8192 (default: 1280x720)
  --help         show this text

The mouse is your finger, and Escape is the back key. The log goes to stderr.
)";

namespace {

namespace fs = std::filesystem;

// These limits also stand as plain text in kUsage and in the error for --size, so change them
// together.
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

std::string defaultPackageFolder()
{
    std::error_code unreadable;
    // If the link cannot be read, the path is empty and the result is "package" in the working
    // directory.
    return fs::read_symlink("/proc/self/exe", unreadable).parent_path() / "package";
}

/// Empty for a user without a home.
std::string defaultDataFolder()
{
    // The XDG rules say to ignore a relative path. An empty value is not absolute either, so it
    // falls through to HOME too.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "fishing";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/fishing";
    return {};
}

bool readSide(std::string_view text, int& side)
{
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, side);
    // The whole text must be a number: "720p" stops at the p and fails. The side may already be
    // overwritten when this answers false, so the caller must drop the options.
    return read.ec == std::errc() && read.ptr == end && side >= kShortestSide && side <= kLongestSide;
}

bool readSize(std::string_view text, engine::StartOptions& options)
{
    // Splits at the first x. In "1280x720x2" the second side reads "720x2", which readSide turns
    // down.
    const std::size_t cross = text.find('x');
    return cross != std::string_view::npos && readSide(text.substr(0, cross), options.width) &&
           readSide(text.substr(cross + 1), options.height);
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments)
{
    engine::StartOptions options{.packageFolder = defaultPackageFolder(), .dataFolder = defaultDataFolder()};

    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string name(*argument);
        // Arguments are read in order, so help wins over a mistake after it but not over one
        // before it.
        if (name == "--help" || name == "-h")
            return {.wantsHelp = true};
        if (name != "--package" && name != "--data" && name != "--size")
            return {.error = "unknown option '" + name + "'"};
        // Steps on to the value. In "--size --data" the second option is not taken for a value, so
        // the message names --size.
        if (++argument == arguments.end() || argument->empty() || argument->starts_with("--"))
            return {.error = name + " needs a value"};

        const std::string value(*argument);
        if (name == "--package")
            options.packageFolder = value;
        else if (name == "--data")
            options.dataFolder = value;
        else if (!readSize(value, options))
            return {.error = "--size needs WxH with sides from 240 to 8192, such as 1280x720, not '" + value + "'"};
    }

    // Checked only after the loop, since --data can stand in for a missing home.
    if (options.dataFolder.empty())
        return {.error = "HOME is not set, so --data must say where to keep the settings"};
    return {.options = options};
}

} // namespace desktop
