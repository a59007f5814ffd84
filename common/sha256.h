#pragma once
// The SHA-256 digest (FIPS 180-4) that names a saved file's exact bytes in
// the report.

#include <string>
#include <string_view>

// 64 lowercase hex digits.
std::string Sha256Hex(std::string_view bajty);
