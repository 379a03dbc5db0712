/*
 * Checks web addresses and hands them to xdg-open as a child process. A detached thread waits for
 * the child, so that it leaves no zombie behind and the caller is not held up.
 */
#include "host/desktop/Browser.h"

#include "game/tools/Check.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

namespace desktop {

bool isWebAddress(std::string_view url)
{
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    const auto isBlankOrControl = [](unsigned char c) { return c == ' ' || std::iscntrl(c); };
    return (hasScheme("http://") || hasScheme("https://")) && std::none_of(url.begin(), url.end(), isBlankOrControl);
}

void openInSystemBrowser(const std::string& url)
{
    std::string opener = "xdg-open";
    std::string address = url;
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself and does not set errno for it.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        LOG_ERROR("cannot open %s: %s: %s", url.c_str(), opener.c_str(), std::strerror(error));
        return;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace desktop
