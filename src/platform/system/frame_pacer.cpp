#include "platform/system/frame_pacer.h"

#include <thread>

namespace kickstand {

namespace {

constexpr std::chrono::nanoseconds kFrame(1'000'000'000 / 60);
constexpr int kMostCatchUp = 8;

/// A frame may run this much early. A 60 Hz display's jitter then never turns into no frame and then two.
constexpr auto kSlack = kFrame / 4;

} // namespace

int FramePacer::waitForFrames() {
    std::this_thread::sleep_until(nextFrame_ - kSlack);
    const auto now = std::chrono::steady_clock::now();
    const auto due = 1 + (now - nextFrame_) / kFrame;
    nextFrame_ = due > kMostCatchUp ? now + kFrame : nextFrame_ + due * kFrame;
    return due > kMostCatchUp ? kMostCatchUp : int(due);
}

} // namespace kickstand
