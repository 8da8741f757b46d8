#pragma once

#include "garage/menu_behaviour.h"
#include "platform/ui/image.h"

namespace kickstand {

/// The values of `showoptions2::shownumber`. Most name both an opening and its closing.
struct HubCase {
    enum : int {
        RideChoice = 1,
        PartsMenu = 2,
        PaintStand = 3, ///< A second press closes it.
        DecalStand = 333,
        Tuning = 4,
        Statistics = 5,
        CoinShop = 7,
        Name = 8,
        Pause = 11,
        BikeMenu = 21,
        BikeShop = 22,
        ParkingHall = 51,
        PaintMenu = 212,
        PaintMenuAgain = 2122,
        Sale = 222,
        Gearbox = 5221,

        WheelieRanking = 6,
        DriftRanking = 66,
        EndoRanking = 666,
        EndlessRanking = 6666,
        RankingList = 559,
        RankingChoice = 600,

        FreeRideFromSide = 9,
        FreeRide = 12,
        DailyEvent = 13,
        Town = 3113,
        Highway = 3114,
        DriftTrack = 311311,
        Circuit = 311312,
        JumpPark = 311313,
        WheelieTrack = 311314,
        EndlessRoad = 311315,
        TrafficRoad = 311316,
        DenseTrafficRoad = 3113166,

        // Closings with a number of their own.
        CloseBikeMenu = 3,
        CloseParent = 12,
        CloseRideChoice = 15,
        CloseChallenges = 16,
        CloseDecalStand = 33,
        CloseSprayCans = 333,
    };
};

inline constexpr int kSprayCanCount = 4;
inline constexpr int kSpraySizeCount = 3;
inline constexpr int kChallengePageCount = 7;
inline constexpr int kChallengesPerPage = 50;

/// The case that shows a page of challenges, counted from 0: 10, 100, 1000 and so on.
constexpr int challengePageCase(int page) {
    return page == 0 ? 10 : 10 * challengePageCase(page - 1);
}

/// The menu hub. A copy sits on each button that opens or closes a window or starts a ride, and `shownumber`
/// says which. Its cases are tables in hub/.
class showoptions2 : public MenuBehaviour {
public:
    explicit showoptions2(int number = HubCase::RideChoice) : shownumber(number) {}

    int shownumber;
    Object contentlevels; ///< The parent of the challenge rows.
    Sprite tyhja;         ///< The marker of an open challenge.

    void start() override;
    Operations operations() const override;

    /// Opens or starts, and closes. A number without a case does nothing.
    void showopti();
    void hideoptions();

    /// Opens the spray-can window with a can, counted from 0, in hand.
    void showpaintbuywindow(int can);

private:
    struct WindowCase;

    static std::span<const WindowCase> openings();
    static std::span<const WindowCase> closings();
    void perform(std::span<const WindowCase> cases);

    void launchRide();
    void fillChallengePage();

    void selectDisplayedModel();
    void fillStatistics();
    void showRankingList();
    void hideRankingList();
    void offerSale();
    void hideCameraProp();
    void openBikeShop();
    void closeBikeShop();
    void openParkingHall();
    void closeParkingHall();
    void showShopPanels(bool shown);
    void closeChallenges();
    void destroyParent();
    void pause();
    void resume();

    void togglePaintStand();
    void openDecalStand();
    void closeDecalStand();
    bool refusesPoliceBike() const;
    void faceStand(std::string_view window);
    void emptyStand(std::string_view window);

    /// Puts the bike back on display, a while after a stand has closed.
    Sequence lataamunmopo();
};

} // namespace kickstand
