#pragma once

#include "platform/ui/text.h"

namespace kickstand {

class Fonts;

/// Breaks a text into lines, shrinks it until it fits its box, and aligns it there.
TextLayout typeset(Fonts& fonts, const TextSettings& settings);

} // namespace kickstand
