// Passwords and session keys. Clients send a password's MD5 digest; the books keep only a salted hash of that.
#pragma once

#include <string>

namespace server {

// The form in which a password travels: 32 upper-case hexadecimal digits.
std::string passwordDigest(const std::string& password);

std::string hashDigest(const std::string& digest, bool cheap);
bool matchesHash(const std::string& digest, const std::string& hash);

std::string randomKey();
bool sameKey(const std::string& one, const std::string& other);

} // namespace server
