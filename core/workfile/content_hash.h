#pragma once

#include <array>
#include <optional>
#include <string>

// The SHA-256 digest of `bytes` as 64 lower-case hexadecimal digits, from the system's
// cryptographic library; empty when the library cannot compute it.
std::string sha256Hex(const std::string& bytes);

// The digest itself, from the library of the system the program runs on.
using Sha256 = std::array<unsigned char, 32>;
std::optional<Sha256> sha256(const std::string& bytes);
