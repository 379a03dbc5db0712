#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// The built app package.
std::filesystem::path packageFolder();
/// A built program, such as "fishing-server".
std::filesystem::path program(std::string_view name);

/// A fresh folder that is removed, with all in it, when this goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path / name; }

    /// Fills the folder with links to the files of the built package, so that `write` can replace some of them.
    void mirrorPackage() const;
    /// Writes a file, making its folders and replacing what was there. Returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

} // namespace test
