/*
 * Reads the options, loads the settings and runs the server until a signal ends it. A bad command
 * line gives a usage error; an exception is logged and gives EXIT_FAILURE.
 */
#include "server/Log.h"
#include "server/Server.h"

#include <csignal>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Usage: fishing-server [--package DIR] [--data DIR]

Stands in for the game's servers on 127.0.0.1, until it gets SIGTERM or SIGINT.

  --package DIR  the app package, whose config/config.xml names the ports
                 (default: "package" beside this program)
  --data DIR     where the accounts are kept, created when missing
                 (default: $XDG_DATA_HOME/fishing, or ~/.local/share/fishing)
  --help         show this text
)";

/// Exit status of a command line that makes no sense.
constexpr int kUsageError = 2;

// An empty XDG_DATA_HOME counts as unset. Without HOME, the path starts at the current directory.
fs::path defaultDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "fishing";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/fishing";
}

void serveUntilSignalled(const server::Settings& settings)
{
    // Blocked before the server's thread starts, so that they reach only the wait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection that the peer has closed then fails with an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);

    const server::Server server(settings);
    std::printf("fishing-server: ready on 127.0.0.1:%d\n", server.ports().login);
    // Output to a pipe or file is buffered, so without this the ready line could stay unseen while
    // sigwait blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv)
try {
    // Resolves the running program's own path, so the default does not depend on the current
    // directory.
    fs::path package = fs::read_symlink("/proc/self/exe").parent_path() / "package";
    fs::path data = defaultDataFolder();
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help") {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
        if (option != "--package" && option != "--data") {
            std::fprintf(stderr, "fishing-server: unknown option '%s'\nTry 'fishing-server --help'.\n", argv[i]);
            return kUsageError;
        }
        // Checked before the value is taken, as argv[argc] is a null pointer. An option given
        // twice keeps its last value.
        if (i + 1 == argc) {
            std::fprintf(stderr, "fishing-server: %s needs a value\nTry 'fishing-server --help'.\n", argv[i]);
            return kUsageError;
        }
        (option == "--package" ? package : data) = argv[++i];
    }
    serveUntilSignalled(server::Settings::load(package, data));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    server::logLine(error.what());
    return EXIT_FAILURE;
}
