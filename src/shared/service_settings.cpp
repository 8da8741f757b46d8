/*
 * Reads services.json into a struct and shares one copy through the asset store, which loads it
 * under a fixed name.
 */
#include "shared/service_settings.h"

#include "platform/core/assets.h"
#include "platform/system/system.h"

#include <nlohmann/json.hpp>

namespace kickstand {

// The JSON keys are these field names, and a missing one makes the conversion throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ServiceSettings, server, title, videoPlacement, interstitialUnit,
                                   storePage, privacyPolicy, makerSite)

ServiceSettings ServiceSettings::load() {
    return nlohmann::json::parse(readDataFile("services.json")).get<ServiceSettings>();
}

const ServiceSettings& ServiceSettings::of(Assets& assets) {
    return *assets.get("service settings", load);
}

} // namespace kickstand
