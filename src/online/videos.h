#pragma once

#include <string_view>

namespace kickstand {

/// The after-ride videos watched today.
inline constexpr std::string_view kRideVideosKey = "doublecoinswatched";

} // namespace kickstand
