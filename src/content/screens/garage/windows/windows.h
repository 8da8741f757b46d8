// The garage's windows, a function for each topic.
#pragma once

#include "content/screens/garage/frame.h"

namespace kickstand {

/// The cards of the workshop menu. A click on one closes the menu; what it opens is bound by its window.
struct WorkshopEntries {
    Button& tuning;
    Button& upgrades;
    Button& parts;
    Button& paint;
    Button& colourShop;
    Button& paintStand;
    Button& decalStand;
    Button& outfit;
};

WorkshopEntries addWorkshopMenu(const GarageFrame& frame);

/// The shops that change the bike and its rider.
void addBikeBuildWindows(const GarageFrame& frame, const WorkshopEntries& entries);

/// The screen that the bike shop and the parking hall share.
void addBikeShopWindow(const GarageFrame& frame);
void addSaleWindow(const GarageFrame& frame);

/// The ride choice, the challenge pages and the course picker.
void addRideWindows(const GarageFrame& frame);

void addAchievementsWindow(const GarageFrame& frame, Button& opener);
void addStatisticsWindow(const GarageFrame& frame);
void addSettingsWindows(const GarageFrame& frame, Button& opener);
void addNameWindow(const GarageFrame& frame);

/// The online rankings, and "cloud" that fills them.
void addRankingsWindow(const GarageFrame& frame);

/// The coin shop lists the ways to earn, above a row of two offers.
GarageWindowParts addCoinShopWindow(const GarageFrame& frame);
inline constexpr Vec2 kCoinShopSize{680, 600};
inline constexpr Vec2 kCoinShopOffer{(kCoinShopSize.x - 2 * theme::margin - theme::gap) / 2, 88};
inline constexpr Vec2 coinShopOfferAt(int place) {
    return {(float(place) - 0.5f) * (kCoinShopOffer.x + theme::gap),
            -kCoinShopSize.y / 2 + theme::margin + kCoinShopOffer.y / 2};
}

/// The rewarded videos of the garage, the left offer of the coin shop among them.
void addGarageVideos(const GarageFrame& frame, const GarageWindowParts& coinShop, Vec2 cardAt, Vec2 cardSize);

/// The sign-in, the backup window, and the right offer of the coin shop that opens it.
void addCoinBackup(const GarageFrame& frame, const GarageWindowParts& coinShop, Vec2 cardAt, Vec2 cardSize);

} // namespace kickstand
