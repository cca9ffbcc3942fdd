/*
 * Computes the digest in a single OpenSSL call, giving nothing unless it succeeds and fills all 32
 * bytes.
 */
#include "core/workfile/content_hash.h"

#include <openssl/evp.h>

std::optional<Sha256> sha256(const std::string& bytes)
{
    Sha256 digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) !=
            1 ||
        length != digest.size())
        return std::nullopt;
    return digest;
}
