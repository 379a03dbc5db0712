#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two folders of the game: the app package, which is read, and the data folder, which is written.
namespace engine::files {

void setFolders(std::string package, std::string data);

/// Where a file of the package lies. An absolute path stays as it is.
std::string fullPath(std::string_view path);
/// Where a file of the data folder lies.
std::string writablePath(std::string_view name);

bool exists(std::string_view path);
/// The bytes of a file of the package. One that cannot be read is logged as a "missing file".
std::optional<std::string> read(std::string_view path);
/// Replaces the file at an absolute path, whole or not at all, readable by its owner only. A failure is logged.
bool writeAtomically(const std::string& path, std::string_view bytes);
/// Renames a damaged file of the player's to "<path>.broken", and logs that.
void setAside(const std::string& path);

} // namespace engine::files
