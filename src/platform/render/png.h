#pragma once

#include "platform/render/texture.h"

#include <string>

namespace kickstand {

/// Throws if the file cannot be written.
void savePng(const Texture& picture, const std::string& path);

} // namespace kickstand
