#pragma once

#include "platform/ui/text.h"

namespace kickstand {

class Fonts;

/// Takes one character off the front of UTF-8 text. A broken one comes out as the replacement character.
char32_t takeCharacter(std::string_view& text);

/// Breaks a text into lines, shrinks it until it fits its box, and aligns it there.
TextLayout typeset(Fonts& fonts, const TextSettings& settings);

} // namespace kickstand
