// The account that the next launch logs in with, kept in the settings. The password is stored only in the form that
// the device protects, never in the clear.
#pragma once

#include <string>

namespace stored_account {

/// Empty before the first login.
std::string loginName();
/// Empty when none is stored, or when it cannot be read back.
std::string password();

void setLoginName(const std::string& name);
void setPassword(const std::string& password);

} // namespace stored_account
