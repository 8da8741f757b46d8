#pragma once

#include <chrono>

namespace kickstand {

/// Keeps game frames at 60 a second of real time, whatever the display does.
class FramePacer {
public:
    /// Sleeps until a frame is due and says how many are. A slow machine gets several, to run without
    /// drawing all but the last; one that falls too far behind loses the time instead.
    int waitForFrames();

private:
    std::chrono::steady_clock::time_point nextFrame_ = std::chrono::steady_clock::now();
};

} // namespace kickstand
