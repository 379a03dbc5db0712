/*
 * Reads and writes the stored login name as it is, and passes the password through the device's
 * protection on the way in and out.
 */
#include "game/game_platform/StoredAccount.h"

#include "engine/base/Settings.h"
#include "game/app/Device.h"

namespace stored_account {

namespace {
constexpr char kLoginNameKey[] = "loginname";
constexpr char kPasswordKey[] = "password";
} // namespace

std::string loginName()
{
    return engine::settings().getString(kLoginNameKey);
}

std::string password()
{
    const std::string stored = engine::settings().getString(kPasswordKey);
    // A value that the device cannot unprotect reads as empty, just like none.
    return stored.empty() ? stored : app::device().unprotect(stored).value_or("");
}

void setLoginName(const std::string& name)
{
    engine::settings().setString(kLoginNameKey, name);
}

void setPassword(const std::string& password)
{
    // An empty password bypasses protection, so password() sees it as none stored.
    engine::settings().setString(kPasswordKey, password.empty() ? password : app::device().protect(password));
}

} // namespace stored_account
