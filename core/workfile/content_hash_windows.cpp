/*
 * Computes the digest through the Windows CNG calls: open a provider, create a hash, feed it the
 * bytes, finish, then release both handles.
 */
#include "core/workfile/content_hash.h"

#include <windows.h>

#include <bcrypt.h>

std::optional<Sha256> sha256(const std::string& bytes)
{
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (!BCRYPT_SUCCESS(
            ::BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
        return std::nullopt;
    Sha256 digest{};
    BCRYPT_HASH_HANDLE hash = nullptr;
    bool done = BCRYPT_SUCCESS(::BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0));
    done = done && BCRYPT_SUCCESS(::BCryptHashData(
                       hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                       static_cast<ULONG>(bytes.size()), 0));
    done = done && BCRYPT_SUCCESS(::BCryptFinishHash(hash, digest.data(),
                                                     static_cast<ULONG>(digest.size()), 0));
    // Reached after a failed step too, so neither handle leaks; the hash goes before its provider,
    // and is null if never created.
    if (hash)
        ::BCryptDestroyHash(hash);
    ::BCryptCloseAlgorithmProvider(algorithm, 0);
    if (!done)
        return std::nullopt;
    return digest;
}
