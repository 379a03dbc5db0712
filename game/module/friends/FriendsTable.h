// The table of the local database that holds the friends of the player who is logged in. The lobby creates it at
// login, and the lobby's and the table's friends modules both use it.
#pragma once

#include <string>

namespace friends_table {

/// Plain, not quoted for SQL.
std::string name();

/// True when the table had to be created, and so is still empty. The database must be open.
bool createIfMissing();

} // namespace friends_table
