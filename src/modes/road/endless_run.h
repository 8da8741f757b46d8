#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// Measures a run along the endless road, keeps the day's record and thickens the traffic late in the run.
class distanceCounter : public Behaviour {
public:
    Object rider;
    Vec3 previousPosition;
    float cumulatedDistance = 0; ///< Metres along the rider's path.
    int passedDistance = 0;      ///< The same in whole metres.
    bool ready = false;
    Object distancetext;
    Object distancetext2record;
    float record = 0;    ///< As it stood when the scene began.
    Object gamescenario; ///< Carries the `roadGenerate`.

    /// The meter of the endless ride, or null in any other scene: a demo's distance is no record.
    static distanceCounter* ofRun(World& world);

    void start() override;
    void update() override;
    Operations operations() const override;

    Sequence findparts();

    /// "Check the record": a crash has ended the run. Only the first call counts.
    void tarkastaenkka();

    /// Stores the distance so far if it beats the record, unless the run has ended.
    void keepRecord();

private:
    bool ended_ = false;
};

/// "Checkpoint": once the rider has passed the gate that it is a child of, moves that gate far ahead along x.
/// The gate's child 1 then shows only if a long wheelie or drift is going on.
class tarkastuspiste : public Behaviour {
public:
    Object mopo;
    bool ready = false;

    void start() override { send("findparts"); }
    void update() override;
    Operations operations() const override;

    Sequence findparts();
};

} // namespace kickstand
