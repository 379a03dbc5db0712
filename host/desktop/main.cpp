/*
 * Checks the command line and the package folder, starts the engine, then builds the device and
 * the application and runs the game until it ends. Failures go to stderr and set the exit status:
 * 2 for bad usage, EXIT_FAILURE for the rest.
 */
#include "game/app/GameApplication.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopDevice.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr int kBadUsage = 2;

int fail(const std::string& reason, int status = EXIT_FAILURE)
{
    std::fprintf(stderr, "fishing: %s\n", reason.c_str());
    return status;
}

bool isPackage(const std::filesystem::path& folder)
{
    std::error_code unreadable;
    // With an error code, exists() returns false for a folder it cannot look into, where the other
    // overload would throw.
    return std::filesystem::exists(folder / "config/config.xml", unreadable);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const desktop::CommandLine commandLine = desktop::parseCommandLine(arguments);
    if (!commandLine.error.empty())
        return fail(commandLine.error + "\nTry 'fishing --help'.", kBadUsage);
    if (commandLine.wantsHelp) {
        std::fputs(desktop::kUsage, stdout);
        return EXIT_SUCCESS;
    }

    const engine::StartOptions& options = commandLine.options;
    if (!isPackage(options.packageFolder))
        return fail(options.packageFolder + " is not an app package: there is no config/config.xml in it");
    if (std::string error; !engine::director().start(options, error))
        return fail(error);

    desktop::DesktopDevice device(options.dataFolder);
    device.openStore();
    // Declared after the device and so destroyed before it: the device outlives the application
    // that was given it.
    const auto application = app::appInit(device);
    const bool ran = engine::director().run(*application);
    engine::director().stop();
    return ran ? EXIT_SUCCESS : fail("the game could not start from " + options.packageFolder + "; the log says why");
}
