// Changing config/config.xml in a mirror of the package, before the game reads it.
#pragma once

#include "server/Settings.h"
#include "tests/support/Places.h"

namespace e2e {

/// Replaces an attribute of the "server" element. Throws std::runtime_error when the file cannot be read.
void setServerAttribute(const test::TempFolder& package, const std::string& attribute, const std::string& value);
/// Sends the game to a server that listens on these ports.
void setServerPorts(const test::TempFolder& package, const server::Ports& ports);

} // namespace e2e
