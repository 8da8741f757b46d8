#pragma once

#include "platform/kit/texture_kit.h"

namespace kickstand {

/// A line of text as coverage, cropped to its ink. Rows run from the bottom up.
struct TextInk {
    int width = 0;
    int height = 0;
    std::vector<float> coverage;

    /// 0 outside.
    float at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : coverage[std::size_t(y) * width + x];
    }
};

/// `size` is pixels to the em. Throws if the font is not installed.
TextInk setLine(std::string_view text, Lettering lettering, float size);

} // namespace kickstand
