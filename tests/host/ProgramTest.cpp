#include "host/desktop/CommandLine.h"
#include "tests/support/Places.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

namespace {

using Arguments = std::vector<std::string_view>;

TEST(CommandLine, OptionsReplaceTheDefaults)
{
    setenv("HOME", "/home/nemo", 1);
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(desktop::parseCommandLine({}).options.dataFolder, "/home/nemo/.local/share/fishing");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(desktop::parseCommandLine({}).options.dataFolder, "/data/fishing");

    const engine::StartOptions options =
        desktop::parseCommandLine(Arguments{"--size", "1600x720", "--data", "d", "--package", "p"}).options;
    EXPECT_EQ(std::tie(options.width, options.height, options.dataFolder, options.packageFolder),
              std::make_tuple(1600, 720, "d", "p"));
}

TEST(Program, SaysWhyItCannotStart)
{
    const test::TempFolder folder;
    const std::string empty = folder.path();
    const struct {
        std::string arguments;
        int status;
        std::string message;
    } cases[] = {
        {"--help", 0, "Usage: fishing"},
        {"--fast", 2, "unknown option '--fast'"},
        {"--package", 2, "--package needs a value"},
        {"--size 1280", 2, "not '1280'"},
        {"--size 0x720", 2, "not '0x720'"},
        {"--size 1280x720p", 2, "not '1280x720p'"},
        {"--package " + folder / "nowhere", 1, folder / "nowhere"},
        {"--package " + empty, 1, empty + " is not an app package"},
        {"--data " + folder.write("file", "") + "/data", 1, folder / "file/data"},
    };
    for (const auto& each : cases) {
        const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + test::program("fishing").string() +
                                    " --data " + folder / "data" + " " + each.arguments + " 2>&1";
        std::FILE* program = popen(command.c_str(), "r");
        std::string output;
        for (int c; (c = std::fgetc(program)) != EOF;)
            output += static_cast<char>(c);
        EXPECT_EQ(pclose(program), W_EXITCODE(each.status, 0)) << each.arguments;
        EXPECT_THAT(output, testing::HasSubstr(each.message));
    }
}

} // namespace
