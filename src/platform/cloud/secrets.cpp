/*
 * Wraps libsodium for random identifiers, keyed hashes and comparison of secrets, with results as
 * hexadecimal text. Both functions that produce text get their bytes from buffer, which sets the
 * library up first.
 */
#include "platform/cloud/secrets.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace kickstand {

namespace {

using Bytes = std::vector<unsigned char>;

Bytes buffer(std::size_t size) {
    // Calling this again is harmless: it returns 1 if the library is already set up, and only a
    // negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("the system has no secure source of randomness");
    return Bytes(size);
}

std::string asHex(const Bytes& bytes) {
    std::string text(bytes.size() * 2, '0');
    // The extra one is for the closing null, which lands on the string's own terminator.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::string randomHex(std::size_t bytes) {
    Bytes drawn = buffer(bytes);
    randombytes_buf(drawn.data(), drawn.size());
    return asHex(drawn);
}

std::string hashHex(std::string_view text, std::string_view key) {
    Bytes hash = buffer(crypto_generichash_BYTES);
    crypto_generichash(hash.data(), hash.size(), bytesOf(text), text.size(), bytesOf(key), key.size());
    return asHex(hash);
}

bool sameSecret(std::string_view a, std::string_view b) {
    // The sizes must match first, since sodium_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace kickstand
