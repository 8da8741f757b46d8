/*
 * Writes a texture to a PNG file with four channels, last row first, because the texture's rows
 * run upwards and the file's run down.
 */
#include "platform/render/png.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace kickstand {

void savePng(const Texture& picture, const std::string& path) {
    std::vector<Color32> topDown;
    for (int y = picture.height - 1; y >= 0; --y)
        for (int x = 0; x < picture.width; ++x)
            topDown.push_back(picture.at(x, y));
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, topDown.data(), 0))
        throw std::runtime_error("Cannot write the picture " + path);
}

} // namespace kickstand
