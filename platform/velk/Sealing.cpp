/*
 * Seals short secrets with libsodium's secretbox and writes the result as hexadecimal digits.
 * Sealing lays out a random nonce, then the box, and turns the whole into digits; opening undoes
 * the digits, checks the length and splits the same layout. Both fetch the key from its file on
 * each call and wipe their copy after use. A text sealed under an earlier key no longer opens once
 * a new key has replaced it.
 */
#include "platform/velk/Sealing.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"

#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

namespace {

// The set's own sealing key: read from its file, or made and kept there the
// first time. False when there is none and none can be kept (a full disk):
// then nothing is sealed.
bool SealingKey(unsigned char (&key)[crypto_secretbox_KEYBYTES])
{
    // Held over the whole read-or-make sequence: two first callers could otherwise each make a
    // key, and what one of them sealed would not open with the key that stayed in the file.
    static std::mutex lock;
    std::lock_guard guard(lock);
    const std::string path = Kit::ResolvePath("/mnt/factory/velk/sealing.key");
    // Opened so that nothing found at the name can hold the set (a FIFO, a
    // device), and kept readable by its owner only.
    bool madePrivate = false;
    const int fd = Kit::OpenPrivateFile(path, madePrivate);
    if (fd >= 0) {
        if (madePrivate)
            std::fprintf(stderr, "sim: %s could be read by others; the set made it private\n", path.c_str());
        const ssize_t got = ::read(fd, key, sizeof key);
        ::close(fd);
        if (got == static_cast<ssize_t>(sizeof key))
            return true;
        std::fprintf(stderr, "sim: %s is damaged; the set makes a new sealing key\n", path.c_str());
    } else if (errno == EINVAL || errno == ELOOP) {
        std::fprintf(stderr, "sim: %s is not a regular file; the set makes a new sealing key\n", path.c_str());
    } else if (errno == EPERM) {
        std::fprintf(stderr, "sim: %s can be read by others and cannot be made private; the set makes a new one\n",
                     path.c_str());
    } else if (errno != ENOENT) {
        std::fprintf(stderr, "sim: cannot read %s; the set makes a new sealing key\n", path.c_str());
    }
    if (sodium_init() < 0)
        return false;
    randombytes_buf(key, sizeof key);
    Kit::MakeDirectories(path.substr(0, path.rfind('/')));
    // A new key counts only once it is kept: a secret sealed under a lost key could never be
    // opened again, so a failed write wipes the key and reports false.
    const bool kept = Kit::ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(key), sizeof key));
    if (!kept)
        sodium_memzero(key, sizeof key);
    return kept;
}

}  // namespace

namespace Velk {

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The byte has to be unsigned: 0xE9 as a negative char would index before the table. Here it
    // gives 'e' and '9'.
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

std::string Unhex(const std::string& text)
{
    // Only the lower-case digits that Hex writes are known; one 'A' gives -1 and empties the whole
    // result. "4f" becomes 4 << 4 | 15, the byte 0x4F.
    auto value = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    std::string bytes;
    if (text.size() % 2 != 0)
        return {};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = value(text[i]);
        const int low = value(text[i + 1]);
        if (high < 0 || low < 0)
            return {};
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

std::string SealToHex(const std::string& secret)
{
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!SealingKey(key))
        return {};
    // The nonce, then the box.
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size(), '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(sealed.data());
    // A nonce must not serve twice under one key, so each call draws a new one, and the same
    // secret sealed twice gives two different texts.
    randombytes_buf(bytes, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(bytes + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), bytes, key);
    sodium_memzero(key, sizeof key);
    return Hex(sealed);
}

bool OpenHex(const std::string& text, std::string& secret)
{
    constexpr size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    const std::string sealed = Unhex(text);
    unsigned char key[crypto_secretbox_KEYBYTES];
    // Checked before the subtraction below, which would wrap on a shorter text. Text that is not
    // hexadecimal arrives here empty and fails too, without the key file being read. A length of
    // exactly the overhead is an empty secret.
    if (sealed.size() < overhead || !SealingKey(key))
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    secret.assign(sealed.size() - overhead, '\0');
    const bool opened =
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), bytes + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, bytes, key) == 0;
    sodium_memzero(key, sizeof key);
    if (!opened)
        secret.clear();
    return opened;
}

}  // namespace Velk
