#pragma once

#include <string>

namespace kickstand {

/// That many bytes from the system's secure source, as hexadecimal text.
std::string randomHex(std::size_t bytes);

/// A 256-bit hash as hexadecimal text; with a key (of 16 to 64 bytes), only its holder can work it out.
std::string hashHex(std::string_view text, std::string_view key = {});

/// Takes as long whichever byte differs.
bool sameSecret(std::string_view a, std::string_view b);

} // namespace kickstand
