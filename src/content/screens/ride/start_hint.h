#pragma once

#include <string_view>

namespace kickstand {

class Scene;

/// A ride's hints stand low between the thumbs, a little right of the middle: clear of the trick coins that
/// rise from 0.3 of the screen's width (with their streak, up to 192 units left of the middle), and of the
/// pad beside the right thumb (from 320 units right of it).
inline constexpr float kRideHintWidth = 496;
inline constexpr float kHintRightOfMiddle = 64;

/// Says for a ride's first seconds what there is to do, in two short lines at most. It needs the ride screen.
void addStartHint(Scene& scene, std::string_view title, std::string_view text);

} // namespace kickstand
