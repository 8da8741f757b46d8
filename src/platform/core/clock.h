#pragma once

namespace kickstand {

inline constexpr float kFrameTime = 1.0f / 60; ///< Seconds of real time in a game frame.
inline constexpr float kStepTime = 0.02f;      ///< Seconds of game time in a physics step.

/// Game time. It advances by whole frames, scaled by the time scale, and deals out the physics steps.
class Clock {
public:
    /// Game seconds since the last frame, or the length of a step while one is running.
    float deltaTime() const { return inStep_ ? kStepTime : deltaTime_; }

    /// Game seconds since the program started.
    float time() const { return float(earlierScenes_ + levelTime()); }

    /// Game seconds since the scene was loaded.
    double levelTime() const { return inStep_ ? steppedTime_ : frameTime_; }

    /// Frames since the program started, paused ones included.
    long frameCount() const { return frameCount_; }

    /// 1 is real time and 0 is a pause. Every scene starts at 1.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// How far this frame lies past the last physics step, 0..1 of a step.
    float stepFraction() const;

    void beginScene();
    void beginFrame();

    /// Enters the next physics step if one is due in this frame.
    bool takeStep();

private:
    double earlierScenes_ = 0;
    double frameTime_ = 0;
    double steppedTime_ = 0;
    long frameCount_ = 0;
    float deltaTime_ = kFrameTime;
    float timeScale_ = 1;
    bool inStep_ = false;
};

} // namespace kickstand
