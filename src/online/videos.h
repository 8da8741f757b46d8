// Rewarded videos and what they grant, the coin offer, and the interstitials' set-up.
#pragma once

#include "garage/menu_behaviour.h"
#include "platform/ads/adverts.h"

namespace kickstand {

/// The after-ride videos watched today.
inline constexpr std::string_view kRideVideosKey = "doublecoinswatched";

/// The garage coin videos and the bike-18 videos, counted together.
inline constexpr std::string_view kVideosWatchedKey = "videoswatched";

/// The gas refill granted. Nothing in the game uses gas yet.
inline constexpr std::string_view kGasKey = "howmany";

/// What a finished garage coin video pays.
inline constexpr int kGarageVideoCoins = 20'000;

/// Offers the rewarded videos and grants their rewards. On "videoads" of the garage and the ride scenes.
class RewardedVideoButton : public MenuBehaviour {
public:
    static constexpr int kMostGarageVideos = 3;
    static constexpr int kVideosForBonusBike = 10;
    static constexpr int kBonusBike = 18;

    std::string zoneId; ///< The video service's placement.
    int oldcoins = 0;   ///< The coins after the after-ride grant.
    int videoswatched = 0;
    int doublecoinswatched = 0;
    int coins = 0;          ///< The coins after the garage grant.
    bool isgarage = false;  ///< Whether this one places the garage's video button.
    Object nappi;           ///< "Button": the garage's video button.
    Object garageadsplacee; ///< Where that button shows while it is on offer.

    void start() override;
    void update() override;
    Operations operations() const override;

    /// A video without a reward, if one is ready.
    void playvideo();
    void playgaragevideo3(); ///< For coins in the garage.
    void playgaragevideo();  ///< To repair the bike in use.
    void rewardvideo();      ///< For coins after a ride.
    void playrefillvideo();  ///< For gas.
    void playbonusvideo();   ///< Towards bike 18.

    void HandleShowResult2ab(VideoResult result);
    void HandleShowResult2a(VideoResult result);
    void HandleShowResult(VideoResult result);
    void HandleShowResult2(VideoResult result);
    void HandleShowResult3(VideoResult result);

private:
    bool isReady() const;
    void show(void (RewardedVideoButton::*handler)(VideoResult));
};

/// Guards an in-ride button that resumes the ride: the first three uses are free, and then each one asks
/// for a video first.
class ResumeVideoGate : public Behaviour {
public:
    static constexpr int kFreeUses = 3;

    std::string zoneId;
    int videooswatched = 0; ///< The free uses taken.

    void playrefillvideo();
    void playrefillvideo2(); ///< The same, and then back to the garage.
    void playvideo();

    void HandleShowResult(VideoResult result);
    void HandleShowResultb(VideoResult result);

private:
    void useOrWatch(void (ResumeVideoGate::*handler)(VideoResult), bool toGarage);
    void resume(bool toGarage);
};

/// The window "coinoffers", which sells the gas refill for coins.
class coinoffer : public Behaviour {
public:
    int prize = 10'000; ///< The refill's price.
    int coins = 0;      ///< The wallet at the last try.

    void buygas();
    void openshop();
    void close();
};

/// Sets the interstitial service up when the scene starts.
class InterstitialSetup : public Behaviour {
public:
    void start() override;
};

/// Asks for one interstitial when the scene starts.
class InterstitialLoader : public Behaviour {
public:
    std::string interstitial; ///< The unit of the one asked for.

    void start() override { RequestInterstitial(); }
    void RequestInterstitial();
};

/// Logs what went wrong with a video, and tells whether it earned its reward.
bool wasFinished(Log& log, VideoResult result);

} // namespace kickstand
