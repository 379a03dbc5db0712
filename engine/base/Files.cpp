/*
 * Resolves names against two folders held in one process-wide value, and reads and replaces whole
 * files. Both folders start empty, so setFolders comes before any lookup. writeAtomically and
 * setAside take their path as given and add no folder.
 */
#include "engine/base/Files.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine::files {
namespace {

struct Folders {
    std::filesystem::path package;
    std::filesystem::path data;
};

bool writeAll(int file, std::string_view bytes)
{
    // write may take only part of the bytes or be interrupted by a signal (EINTR), so the loop
    // goes on with what is left.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(written);
    }
    return ::fsync(file) == 0;
}

} // namespace

void setFolders(std::string package, std::string data)
{
    immortal<Folders>() = {std::move(package), std::move(data)};
}

std::string fullPath(std::string_view path)
{
    return immortal<Folders>().package / path;
}

std::string writablePath(std::string_view name)
{
    return immortal<Folders>().data / name;
}

bool exists(std::string_view path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(fullPath(path), ignored);
}

std::optional<std::string> read(std::string_view path)
{
    const std::string full = fullPath(path);
    // Opening at the end makes tellg the size. The exists check keeps out folders, which some
    // platforms let a stream open.
    if (std::ifstream file(full, std::ios::binary | std::ios::ate); file && exists(path)) {
        std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
        if (file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            return bytes;
    }
    logError("missing file: %s", full.c_str());
    return std::nullopt;
}

bool writeAtomically(const std::string& path, std::string_view bytes)
{
    std::string temporary = path + ".XXXXXX";
    // The temporary file lies beside the target, so that rename stays within one file system and
    // swaps it in one step.
    const int file = ::mkstemp(temporary.data());
    bool done = file >= 0 && writeAll(file, bytes);
    if (file >= 0)
        done = ::close(file) == 0 && done;
    if (done && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;

    logError("cannot write %s: %s", path.c_str(), std::strerror(errno));
    if (file >= 0)
        ::unlink(temporary.c_str());
    return false;
}

void setAside(const std::string& path)
{
    const std::string aside = path + ".broken";
    logError("%s cannot be read; keeping it as %s", path.c_str(), aside.c_str());
    std::rename(path.c_str(), aside.c_str());
}

} // namespace engine::files
