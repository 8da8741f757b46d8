#pragma once

#include <string_view>

namespace kickstand {

class Scene;

/// Says for a ride's first seconds what there is to do, in two short lines at most. It needs the ride screen.
void addStartHint(Scene& scene, std::string_view title, std::string_view text);

} // namespace kickstand
