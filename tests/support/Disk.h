// A disk that lets the program down, for as long as one of these lives.
#pragma once

#include <sys/resource.h>

#include <filesystem>

namespace test {

/// No file of the process can grow.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit m_before{};
};

/// This thread, and those that it starts, can make no file in the folder, even as the superuser.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

private:
    std::filesystem::path m_folder;
};

} // namespace test
