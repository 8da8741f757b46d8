#include "platform/core/clock.h"

#include "platform/core/math.h"

namespace kickstand {

namespace {

// Sums are kept in double so that 60 frames hold exactly 50 steps for hours on end.
constexpr double kExactFrame = 1.0 / 60;
constexpr double kExactStep = 0.02;
constexpr double kRounding = 1e-7;

} // namespace

float Clock::stepFraction() const {
    return clamp01(float((frameTime_ - steppedTime_) / kExactStep));
}

void Clock::beginScene() {
    earlierScenes_ += frameTime_;
    frameTime_ = steppedTime_ = 0;
    timeScale_ = 1;
}

void Clock::beginFrame() {
    ++frameCount_;
    deltaTime_ = kFrameTime * timeScale_;
    frameTime_ += kExactFrame * timeScale_;
}

bool Clock::takeStep() {
    inStep_ = timeScale_ > 0 && steppedTime_ + kExactStep <= frameTime_ + kRounding;
    if (inStep_)
        steppedTime_ += kExactStep;
    return inStep_;
}

} // namespace kickstand
