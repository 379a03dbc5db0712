/*
 * Gives the game its device services on the desktop: a lasting machine code, encryption of stored
 * secrets, web pages and a test store. The machine code and the key are random bytes, kept as
 * hexadecimal in two files of the data folder and made on first need. protect and unprotect share
 * the key file, so a protected text opens only with the key that sealed it. The store calls need
 * openStore first.
 */
#include "host/desktop/DesktopDevice.h"

#include "engine/base/Files.h"
#include "game/tools/Check.h"
#include "host/desktop/TestStore.h"

#include <sodium.h>

#include <fstream>
#include <vector>

namespace desktop {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kMachineCodeBytes = 16;
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// What sealing adds to a secret: 24 bytes of nonce and 16 of authentication tag. A secret of 10
// bytes becomes 50, or 100 hexadecimal digits.
constexpr std::size_t kSealBytes = kNonceBytes + crypto_secretbox_MACBYTES;

Bytes randomBytes(std::size_t count)
{
    Bytes bytes(count);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string toHex(const Bytes& bytes)
{
    // sodium_bin2hex also writes a closing null, hence the extra byte. The returned string is
    // built from its pointer and ends before that null.
    std::string text(2 * bytes.size() + 1, '\0');
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

/// Empty unless all of the text is hexadecimal.
Bytes fromHex(const std::string& text)
{
    Bytes bytes(text.size() / 2);
    if (bytes.empty() ||
        sodium_hex2bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, nullptr, nullptr))
        return {};
    return bytes;
}

/// Nothing unless the file holds exactly that many bytes, in hexadecimal.
std::optional<Bytes> load(const std::filesystem::path& file, std::size_t count)
{
    std::string text;
    // Reading stops at white space, which drops the newline that save adds. A missing file leaves
    // the text empty, and so counts as no value.
    std::ifstream(file) >> text;
    const Bytes bytes = fromHex(text);
    return bytes.size() == count ? std::optional(bytes) : std::nullopt;
}

bool save(const std::filesystem::path& file, const Bytes& bytes)
{
    return engine::files::writeAtomically(file, toHex(bytes) + '\n');
}

} // namespace

// The paths are made absolute at once, so a later change of the working directory does not move
// the files.
DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder, Browser browser)
    : m_machineCodeFile(std::filesystem::absolute(dataFolder) / "machine-code"),
      m_keyFile(std::filesystem::absolute(dataFolder) / "device.key"), m_browser(std::move(browser))
{
    // sodium_init answers 1 if it has run before, so only a negative result is a failure.
    CHECK_TRUE(sodium_init() >= 0);
}

// Defined here, where TestStore is a complete type, as deleting the store requires.
DesktopDevice::~DesktopDevice() = default;

std::string DesktopDevice::getMachineCode()
{
    // Read from the file once and then kept, so the code stays the same for the life of this
    // object.
    if (m_machineCode.empty()) {
        std::optional<Bytes> code = load(m_machineCodeFile, kMachineCodeBytes);
        // A code that cannot be saved still serves until the game ends.
        if (!code)
            save(m_machineCodeFile, code.emplace(randomBytes(kMachineCodeBytes)));
        m_machineCode = toHex(*code);
    }
    return m_machineCode;
}

// The protected form is a random nonce and the authenticated ciphertext, in hexadecimal.

std::string DesktopDevice::protect(const std::string& secret)
{
    std::optional<Bytes> key = load(m_keyFile, crypto_secretbox_KEYBYTES);
    // A key that cannot be saved would be lost with this call and its text could never be opened,
    // so the answer is empty instead. A key file of the wrong length is replaced, and texts sealed
    // with the former key no longer open.
    if (!key && !save(m_keyFile, key.emplace(randomBytes(crypto_secretbox_KEYBYTES))))
        return {};

    // The nonce is new for each call, as one key must never use a nonce twice. resize keeps it at
    // the front, and the tag and ciphertext go behind it.
    Bytes sealed = randomBytes(kNonceBytes);
    sealed.resize(kSealBytes + secret.size());
    crypto_secretbox_easy(sealed.data() + kNonceBytes, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), sealed.data(), key->data());
    return toHex(sealed);
}

std::optional<std::string> DesktopDevice::unprotect(const std::string& stored)
{
    const std::optional<Bytes> key = load(m_keyFile, crypto_secretbox_KEYBYTES);
    const Bytes sealed = fromHex(stored);
    // Without this length check the subtraction below would wrap around for a short or unreadable
    // text.
    if (!key || sealed.size() < kSealBytes)
        return std::nullopt;

    std::string secret(sealed.size() - kSealBytes, '\0');
    // The tag is verified before anything is decrypted, so an altered text or another key gives
    // nothing rather than garbage.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), sealed.data() + kNonceBytes,
                                   sealed.size() - kNonceBytes, sealed.data(), key->data()) != 0)
        return std::nullopt;
    return secret;
}

void DesktopDevice::openFishHallWeb(const std::string& url, const std::string& /*title*/)
{
    browse(url);
}

void DesktopDevice::downloadNewApk(const std::string& url)
{
    browse(url);
}

// Both kinds of address pass through here, so the check holds for each of them before the browser
// is called.
void DesktopDevice::browse(const std::string& url) const
{
    if (isWebAddress(url))
        m_browser(url);
    else
        LOG_ERROR("not opening '%s': it is no http or https address", url.c_str());
}

void DesktopDevice::exePlatformHandles(int handle)
{
    LOG_INFO("platform handle %d", handle);
}

void DesktopDevice::openStore()
{
    // Opening again replaces the store and destroys the one before.
    m_store = std::make_unique<TestStore>();
}

void DesktopDevice::showVideoAds()
{
    CHECK_PTR(m_store);
    m_store->showVideo();
}

// True means that the request went to the store and says nothing about how the purchase ends.
bool DesktopDevice::buyItem(const std::string& productId, int /*amount*/, const std::string& transactionId)
{
    CHECK_PTR(m_store, false);
    m_store->buy(productId, transactionId);
    return true;
}

bool DesktopDevice::queryInventory(const std::string& productIds)
{
    CHECK_PTR(m_store, false);
    m_store->queryInventory(productIds);
    return true;
}

} // namespace desktop
