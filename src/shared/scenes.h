#pragma once

#include <string_view>

namespace kickstand {

/// The scenes by build index.
struct SceneIndex {
    enum : int {
        Garage = 0,
        Town = 1, ///< Also the highway, the daily event and the numbered challenges.
        Tracks = 2,
        DriftTrack = 3,
        Lobby = 4,
        WheelieTrack = 6,
        EndlessRoad = 7,
        TrafficRoad = 10,
        Course = 13,
        DemoMenu = 14,
        DemoFreeRun = 15,
        DemoTimedRun = 16,
        StickPark = 17, ///< A test of a motocross or mini bike's touch sticks.
    };
};

/// The lobby is also loaded by this name.
inline constexpr std::string_view kLobbySceneName = "LobbyScene";

/// Whether the scene is ridden inside a multiplayer room.
constexpr bool isOnlineRideScene(int index) {
    return index == 5 || index == 8 || index == 9 || index == 11 || index == 12;
}

/// The values of the key "maa", which tells a ride scene what to play. The town scene reads 1 to 350 as a
/// challenge number, so a value means something only together with the scene.
struct RideSelector {
    enum : int {
        Town = 0, ///< Or the daily event.
        FirstChallenge = 1,
        LastChallenge = 350,
        Circuit = 2,
        JumpPark = 3,
        WheelieTrack = 3,
        DriftTrack = 5,
        EndlessRoad = 7,
        TrafficRoad = 10,
        Course = 13,
        FreeRide = 999,
        Highway = 1001,
    };
};

} // namespace kickstand
