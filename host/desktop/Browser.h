// Handing a web address to the user's browser.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// Addresses may come from a server. Only plain http and https ones are fit to open: the system's opener would just
/// as readily start a local file or another program.
bool isWebAddress(std::string_view url);

/// Starts the system's opener, without a shell, and does not wait for it.
void openInSystemBrowser(const std::string& url);

} // namespace desktop
