// SHA-256 (FIPS 180-4) of a byte string, as 64 lower-case hexadecimal digits: the
// checksum the list of shipped file versions is written in (sha256sum's).
#pragma once

#include <string>
#include <string_view>

namespace zephon::platform {

std::string Sha256Hex(std::string_view bytes);

}  // namespace zephon::platform
