/*
 * Gives the paths of the built package and programs, which are fixed at compile time, and makes
 * scratch folders that tests can fill and change.
 */
#include "tests/support/Places.h"

#include <cstdlib>
#include <fstream>

namespace test {

namespace fs = std::filesystem;

fs::path packageFolder()
{
    return PACKAGE_DIR;
}

fs::path program(std::string_view name)
{
    return fs::path(PROGRAM_DIR) / name;
}

TempFolder::TempFolder()
{
    std::string pattern = fs::temp_directory_path() / "fishing-test-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the pattern then holds the real path.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TempFolder::mirrorPackage() const
{
    // A folder is visited before its contents, so the parent of each link already exists.
    for (const auto& entry : fs::recursive_directory_iterator(packageFolder())) {
        const fs::path mirrored = m_path / entry.path().lexically_relative(packageFolder());
        if (entry.is_directory())
            fs::create_directory(mirrored);
        else
            fs::create_symlink(entry.path(), mirrored);
    }
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const
{
    const fs::path file = m_path / name;
    fs::create_directories(file.parent_path());
    // Without this the stream would follow a mirrored link and overwrite the built package's own
    // file.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace test
