#include "engine/base/Files.h"
#include "game/app/GameApplication.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopDevice.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kBadUsage = 2;

int fail(const std::string& reason, int status = EXIT_FAILURE)
{
    std::fprintf(stderr, "fishing: %s\n", reason.c_str());
    return status;
}

int play(GameApplication& application, const std::string& package)
{
    if (!engine::files::exists("config/config.xml"))
        return fail(package + " is not an app package: it has no config/config.xml");
    if (!engine::director().run(application))
        return fail("the game could not start from the package " + package + "; the log above says why");
    return EXIT_SUCCESS;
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

    if (std::string error; !engine::director().start(commandLine.options, error))
        return fail(error);
    desktop::DesktopDevice device(commandLine.options.dataFolder);
    const auto application = app::appInit(device);
    const int status = play(*application, commandLine.options.packageFolder);
    engine::director().stop();
    return status;
}
