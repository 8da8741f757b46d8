#pragma once

#include "platform/core/behaviour.h"
#include "riding/ride_rules.h"

namespace kickstand {

/// "Drift finish": the lap line of the drift track, where a lap scores its drift points less a penalty for
/// its time, and of the wheelie track, where a lap is only timed.
class driftmaali : public ScoreLap {
public:
    static constexpr float kNoWheelieRecord = 666;

    Object timetext;

    float record = 0; ///< The best total, or the best time on the wheelie track.
    int checkpoint = 1;
    bool running = false;
    bool iswheelie = false;

    float timePenalty() const override;
    void checkpointnow() override;

    /// The bike crosses the line. The next lap begins at once, but not after a finished wheelie lap.
    void startrace();

    /// Stops the clock until the next crossing, so that a restart on any track, the drift track's too, is no
    /// short cut to the line.
    void abandonLap();

    void start() override;
    void fixedUpdate() override;
    void update() override;
    Operations operations() const override;

private:
    void finishDriftLap();
    void finishWheelieLap();
};

} // namespace kickstand
