// The three scenes that show the endless road off with a car: a menu, a free run and a timed run.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

namespace demos {
inline constexpr std::string_view menu = "demo_Select";
inline constexpr std::string_view freeRun = "demo_curvatureControls";
inline constexpr std::string_view timedRun = "demo_countDown";

// The objects in the menu that a finger chooses a run by, and the root of the player's car.
inline constexpr std::string_view freeRunSelector = "AIrunning_Selector";
inline constexpr std::string_view timedRunSelector = "countDown_Selector";
inline constexpr std::string_view car = "player_vehicle";
} // namespace demos

/// The menu: it draws the two choices, and starts the one whose selector is touched.
class gameTypeSelect : public Behaviour {
public:
    void update() override;
    void onGui() override;

    Sequence sceneLoader(std::string_view name);
};

/// Darkens the whole picture from the moment it is added.
class fadeIn : public Behaviour {
public:
    float fadeSpeed = 0.8f; ///< Opacity a second.
    int drawDepth = -1000;
    float alpha = 0;
    int fadeDir = 1;

    void onGui() override;
};

/// The clock of the timed run, and its result.
class timerCountDown : public Behaviour {
public:
    int countDownInSeconds = 60;
    float startTime = 0;
    float nowTime = 0;      ///< Seconds since the start; it runs on after the end.
    bool endStatus = false; ///< The run has been won or lost.
    std::string lostStatus; ///< The result, either way.

    void start() override { startTime = levelTime(); }
    void update() override;
    void onGui() override;

    /// Shows the result and then leaves for the menu, unless the run has ended already.
    void end(std::string_view result);

    /// Fades out during the last of those seconds.
    Sequence loadScene(float seconds);

    /// Whole minutes gone, and the seconds that are left of the countdown.
    std::string clockText() const;

private:
    int secondsLeft() const;
};

/// Lays the finish at the end of the road, once the run is long enough.
class gatesCreator : public Behaviour {
public:
    Template finishGates;
    bool gatesAreEstablished = false;

    void update() override;
};

/// The finish's trigger.
class gatesScript : public Behaviour {
public:
    Object linkToScenario;

    void start() override { linkToScenario = find("gameScenario"); }
    void onTriggerEnter(Object other) override;
};

} // namespace kickstand
