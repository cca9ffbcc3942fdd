/*
 * Gives the SHA-256 digest of the bytes as lowercase hex, or an empty string when no digest could
 * be made.
 */
#include "core/workfile/content_hash.h"

std::string sha256Hex(const std::string& bytes)
{
    const std::optional<Sha256> digest = sha256(bytes);
    if (!digest)
        return {};
    static const char* const kHex = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : *digest) {
        // High half first, so a byte of 10 gives "0a" and each byte takes two digits.
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0x0f];
    }
    return hex;
}
