#pragma once

#include "garage/menu_behaviour.h"

namespace kickstand {

/// On the garage camera's pivot: slides it after the selected bike of the shop or the hall, and in the
/// workshop aside while a window stands beside the bike.
class PivotGuide : public MenuBehaviour {
public:
    Object windows; ///< The parent of the garage's windows.

    void update() override;

private:
    bool isWindowBesideBike() const;
};

} // namespace kickstand
