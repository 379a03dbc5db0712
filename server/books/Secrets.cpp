/*
 * Turns passwords into the digest that clients send, hashes digests for storage and checks them,
 * and makes and compares session keys. Functions that hash or draw random bytes start libsodium
 * first.
 */
#include "server/books/Secrets.h"

#include <md5.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace server {
namespace {

// Argon2id at a cost of some tens of milliseconds: every table waits while the one thread hashes.
constexpr unsigned kHashPasses = 2;
constexpr size_t kHashMemory = 19 << 20;

void startSodium()
{
    // sodium_init may be called repeatedly: it returns 1 when already started, and only a negative
    // result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("cannot start libsodium");
}

} // namespace

std::string passwordDigest(const std::string& password)
{
    char text[MD5_DIGEST_STRING_LENGTH];
    std::string digest = MD5Data(reinterpret_cast<const std::uint8_t*>(password.data()), password.size(), text);
    std::transform(digest.begin(), digest.end(), digest.begin(), [](char digit) { return std::toupper(digit); });
    return digest;
}

// Salt and cost are part of the returned text, so matchesHash needs no word on whether a hash was
// a cheap one.
std::string hashDigest(const std::string& digest, bool cheap)
{
    startSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, digest.data(), digest.size(), cheap ? crypto_pwhash_OPSLIMIT_MIN : kHashPasses,
                          cheap ? crypto_pwhash_MEMLIMIT_MIN : kHashMemory) != 0)
        throw std::bad_alloc();
    return hash;
}

bool matchesHash(const std::string& digest, const std::string& hash)
{
    startSodium();
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), digest.data(), digest.size()) == 0;
}

std::string randomKey()
{
    startSodium();
    std::array<unsigned char, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits for each byte and a terminating null: 16 bytes need 33 characters.
    char text[bytes.size() * 2 + 1];
    return sodium_bin2hex(text, sizeof text, bytes.data(), bytes.size());
}

bool sameKey(const std::string& one, const std::string& other)
{
    // Sizes are compared first because sodium_memcmp reads the same number of bytes from both.
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

} // namespace server
