#pragma once

#include <string>

namespace kickstand {

class Assets;

/// What data/services.json says about the world outside the game.
struct ServiceSettings {
    std::string server; ///< [https://]HOST[:PORT]; empty for a server of the game's own, on this device.
    std::string title;  ///< The game's identifier at the cloud backend.
    std::string videoPlacement;
    std::string interstitialUnit;
    std::string storePage;
    std::string privacyPolicy;
    std::string makerSite;

    static ServiceSettings load();

    /// Read once for each world.
    static const ServiceSettings& of(Assets& assets);
};

} // namespace kickstand
