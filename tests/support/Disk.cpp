#include "tests/support/Disk.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace test {

namespace {

namespace fs = std::filesystem;

/// Changes nothing for an ordinary user, who never has that power.
void setMayIgnorePermissions(bool may)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct powers[_LINUX_CAPABILITY_U32S_3]{};
    ::syscall(SYS_capget, &header, powers);
    powers[0].effective = powers[0].permitted & ~(may ? 0u : 1u << CAP_DAC_OVERRIDE);
    ::syscall(SYS_capset, &header, powers);
}

} // namespace

FullDisk::FullDisk()
{
    std::signal(SIGXFSZ, SIG_IGN); // a write then fails, as on a disk that is really full
    ::getrlimit(RLIMIT_FSIZE, &m_before);
    const rlimit nothing{0, m_before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &nothing);
}

FullDisk::~FullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &m_before);
}

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : m_folder(std::move(folder))
{
    fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::remove);
    setMayIgnorePermissions(false);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    setMayIgnorePermissions(true);
    fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add);
}

} // namespace test
