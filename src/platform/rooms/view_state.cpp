#include "platform/rooms/view_state.h"

#include "platform/core/clock.h"

#include <algorithm>

namespace kickstand {

namespace {

// Times are in frames.
constexpr double kDelay = 14; ///< Long enough to bridge one lost state and some jitter.
constexpr double kLongestGuess = 15;
constexpr double kOutOfStep = 90; ///< Beyond this the playhead jumps instead of catching up.

constexpr double kClockBlend = 0.1;
constexpr double kCatchUp = 0.02;
constexpr double kMostCatchUp = 0.1;
constexpr float kErrorKept = 0.92f;
constexpr std::size_t kMostStates = 64;

/// Whether nothing could have travelled from one state to the next.
bool isTeleport(const ViewState& from, const ViewState& to) {
    constexpr float kFastest = 170; // m/s
    const float seconds = float(std::min<double>(to.frame - from.frame, kLongestGuess)) * kFrameTime;
    return distance(from.pose.position, to.pose.position) > kFastest * seconds;
}

} // namespace

void ViewPlayback::add(const ViewState& state) {
    if (states_.empty() || std::abs(state.frame - ownersNow_) > kOutOfStep) {
        *this = {};
        ownersNow_ = state.frame;
        playhead_ = ownersNow_ - kDelay;
        states_.push_back(state);
    } else if (state.frame > states_.back().frame && states_.size() < kMostStates) {
        const Vec3 guessed = stateAt(playhead_).pose.position;
        const bool teleported = isTeleport(states_.back(), state);
        states_.push_back(state);
        if (!teleported)
            error_ += guessed - stateAt(playhead_).pose.position;
        ownersNow_ += (state.frame - ownersNow_) * kClockBlend;
    }
}

ViewState ViewPlayback::advance() {
    playhead_ += 1 + std::clamp((ownersNow_ - kDelay - playhead_) * kCatchUp, -kMostCatchUp, kMostCatchUp);
    ownersNow_ += 1;
    while (states_.size() > 2 && states_[1].frame <= playhead_)
        states_.pop_front();

    ViewState state = stateAt(playhead_);
    state.pose.position += error_ *= kErrorKept;
    return state;
}

ViewState ViewPlayback::stateAt(double frame) const {
    if (states_.size() == 1 || frame <= states_.front().frame)
        return states_.front();

    // Past the last state, the object goes on as it was going for a moment.
    const auto next = std::find_if(states_.begin() + 1, states_.end() - 1,
                                   [&](const ViewState& it) { return it.frame > frame; });
    const ViewState &from = next[-1], &to = *next;
    const float share =
        float((std::min(frame, to.frame + kLongestGuess) - from.frame) / (to.frame - from.frame));
    if (isTeleport(from, to))
        return share < 1 ? from : to;

    ViewState state{int(frame),
                    {from.pose.position + (to.pose.position - from.pose.position) * share,
                     slerp(from.pose.rotation, to.pose.rotation, share)}};
    for (std::size_t i = 0; i < state.values.size(); ++i)
        state.values[i] = lerp(from.values[i], to.values[i], share);
    return state;
}

} // namespace kickstand
