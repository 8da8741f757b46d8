#include "content/screens/garage/windows/windows.h"

#include "garage/menu_hub.h"

namespace kickstand {

void addBikeBuildWindows(const GarageFrame& frame, const WorkshopEntries& entries) {
    bindShow(entries.parts, HubCase::PartsMenu);
    bindHide(addSideWindow(frame, "partsmenu", "Parts").close, HubCase::PartsMenu);

    bindShow(entries.paint, HubCase::PaintMenu);
    bindHide(addSideWindow(frame, "paintmenu", "Paint").close, HubCase::PartsMenu);
}

} // namespace kickstand
