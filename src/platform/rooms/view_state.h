#pragma once

#include "platform/core/math.h"

#include <array>
#include <deque>

namespace kickstand {

/// Figures that travel with an object's pose, such as its speed. They arrive to a 32nd, within ±1,000.
using ViewValues = std::array<float, 6>;

/// One moment of a networked object.
struct ViewState {
    int frame = 0; ///< By its owner's clock.
    Pose pose;
    ViewValues values{};
};

/// Plays an object's states back a little late, so that it moves smoothly however they arrive.
class ViewPlayback {
public:
    void add(const ViewState& state);
    bool empty() const { return states_.empty(); }

    /// The state for the next frame. There must have been an `add`.
    ViewState advance();

private:
    ViewState stateAt(double frame) const;

    std::deque<ViewState> states_;
    double playhead_ = 0;  ///< A frame of the owner's clock.
    double ownersNow_ = 0; ///< The owner's frame that would be arriving now, averaged over the jitter.
    Vec3 error_;           ///< What is left of the last wrong guess, fading away.
};

} // namespace kickstand
