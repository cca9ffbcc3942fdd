#pragma once

#include <string>

// The SHA-256 digest of `bytes` as 64 lower-case hexadecimal digits, from the system's
// cryptographic library; empty when the library cannot compute it.
std::string sha256Hex(const std::string& bytes);
