/*
 * Starts the built game and server as child processes and judges them by their output and exit
 * status, after a check of the command line parser in this process. Running wraps one child: its
 * constructor starts it, prints() reads until an expected text appears, and status() drains the
 * rest and collects the exit code. Tests wait with prints() before they send a signal, so the
 * signal meets the program at a known stage.
 */
#include "engine/base/Files.h"
#include "host/desktop/CommandLine.h"
#include "tests/support/Places.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>

namespace {

using Arguments = std::vector<std::string_view>;

/// A built program in a process of its own, without display or sound.
class Running {
public:
    // The shell prints its own process number and then exec replaces it with the program, which
    // keeps that number. The first line read is therefore the target for signal(). Without exec, a
    // signal would hit the shell instead.
    Running(std::string_view name, const std::string& arguments)
    {
        // The GL driver leaves memory behind when it is unloaded, which would change the status of a sanitized build.
        setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
        const std::string command = "echo $$; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec " +
                                    test::program(name).string() + " " + arguments + " 2>&1";
        m_pipe = popen(command.c_str(), "r");
        readLine();
        // The exchange empties m_output, so the process number does not show up in what prints()
        // searches.
        m_process = std::stoi(std::exchange(m_output, {}));
    }
    // Ends a child that a failed assertion left running. After status() the pipe is null and
    // nothing is left to do.
    ~Running()
    {
        if (m_pipe) {
            signal(SIGKILL);
            status();
        }
    }

    /// Reads on to the end of the line that holds the text; false when the program ends without one.
    bool prints(std::string_view text)
    {
        // The search covers all output so far, so a text that was printed earlier is found without
        // reading on.
        while (m_output.find(text) == std::string::npos) {
            if (!readLine())
                return false;
        }
        return true;
    }
    const std::string& output() const { return m_output; }
    void signal(int number) const { kill(m_process, number); }
    /// Waits for the end.
    int status()
    {
        // Reading to the end keeps the child from blocking on a full pipe while pclose waits for
        // it.
        while (readLine()) {
        }
        return pclose(std::exchange(m_pipe, nullptr));
    }

private:
    bool readLine()
    {
        // A line of more than 511 characters arrives in pieces. They are joined in m_output, so a
        // text split between two pieces is still found.
        char line[512];
        const bool read = std::fgets(line, sizeof line, m_pipe);
        m_output += read ? line : "";
        return read;
    }

    std::FILE* m_pipe = nullptr;
    pid_t m_process = 0;
    std::string m_output;
};

/// Gives all three servers that port.
void setPorts(const test::TempFolder& package, const std::string& port)
{
    std::string config = *engine::files::read(package / "config/config.xml");
    for (const std::string key : {"loginPort=\"", "udpServerPort=\"", "customerPort=\""}) {
        // The key ends with the opening quote, so this is the first character of the value, and
        // the replacement stops at the closing quote: with port 0, loginPort="7000" becomes
        // loginPort="0". The key must occur in the file.
        const std::size_t value = config.find(key) + key.size();
        config.replace(value, config.find('"', value) - value, port);
    }
    package.write("config/config.xml", config);
}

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
    const test::TempFolder broken;
    broken.mirrorPackage();
    broken.write("hall/config/resource.xml", "<cut sho");
    const struct {
        std::string arguments;
        int status;
        std::string message;
        std::string program = "fishing";
    } cases[] = {
        {"--help", 0, "Usage: fishing"},
        {"--fast", 2, "unknown option '--fast'"},
        {"--package", 2, "--package needs a value"},
        {"--size 1280", 2, "not '1280'"},
        {"--size 0x720", 2, "not '0x720'"},
        {"--size 1280x720p", 2, "not '1280x720p'"},
        {"--package " + folder / "nowhere", 1, folder / "nowhere"},
        {"--package " + empty, 1, empty + " is not an app package"},
        {"--package " + broken.path().string(), 1, "hall/config/resource.xml"},
        {"--data " + folder.write("file", "") + "/data", 1, folder / "file/data"},
        {"--help", 0, "Usage: fishing-server", "fishing-server"},
        {"--port 1", 2, "unknown option '--port'", "fishing-server"},
        {"--package", 2, "--package needs a value", "fishing-server"},
        {"--package " + folder / "nowhere", 1, folder / "nowhere/config/config.xml", "fishing-server"},
    };
    for (const auto& each : cases) {
        // The temporary data folder comes first, so a case that passes its own --data overrides
        // it, as the case with "/data" below a plain file expects.
        Running game(each.program, "--data " + folder / "data" + " " + each.arguments);
        EXPECT_TRUE(game.prints(each.message)) << game.output();
        // pclose returns a wait status, not the bare exit code: code 2 without a signal is 2 * 256
        // = 512.
        EXPECT_EQ(game.status(), W_EXITCODE(each.status, 0)) << each.arguments;
    }
}

TEST(Program, EndsWithStatus0OnASignal)
{
    const test::TempFolder data;
    const std::string folders = "--data " + data.path().string() + " --package ";
    const test::TempFolder package;
    package.mirrorPackage();
    // Port 0 lets the system choose a free port, so test runs side by side do not collide.
    setPorts(package, "0");
    Running server("fishing-server", folders + package.path().string());
    ASSERT_TRUE(server.prints("ready on")) << server.output();
    // The chosen port follows the last colon of the output, and stoi stops at the line end. It
    // goes back into the package so that the games started below find the server.
    setPorts(package, std::to_string(std::stoi(server.output().substr(server.output().rfind(':') + 1))));

    // One signal arrives during the start and the other later, so both stages must end with status
    // 0.
    const std::pair<const char*, int> moments[] = {{"main: appInit", SIGTERM}, {"platform handle", SIGINT}};
    for (const auto& [line, signal] : moments) {
        Running game("fishing", folders + package.path().string() + " --size 426x240");
        ASSERT_TRUE(game.prints(line)) << game.output();
        game.signal(signal);
        EXPECT_EQ(game.status(), 0) << game.output();
    }
    server.signal(SIGTERM);
    EXPECT_EQ(server.status(), 0) << server.output();
}

} // namespace
