// What the bike tells the rules of the ride it is in. A rule that the bike only sets going hears it as a
// message by the name of its operation; the faces here are for the rules that the bike gives figures to or
// reads them from.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class Scene;
class World;

/// A lap line that scores drift points, on "driftmaali": the bike adds to `score` and shows the result.
class ScoreLap : public Behaviour {
public:
    float time = 0;  ///< Seconds of this lap.
    float score = 0; ///< Drift points of this lap, which the bike adds.

    virtual float timePenalty() const = 0;
    float totalscore() const { return score - timePenalty(); }

    /// A third checkpoint ends the lap, as the line does.
    virtual void checkpointnow() = 0;
};

/// The speed camera, on the trigger "nopeuskamera".
class SpeedCamera : public Behaviour {
public:
    float speedis = 0; ///< The bike writes its speed here before it asks for the photo.

    /// "Take a photo".
    virtual void otakuva() = 0;
};

/// The taxi stand, on the trigger "taxiplace".
class TaxiStand : public Behaviour {
public:
    bool kyydissa = false; ///< "On board": a fare is under way.
};

/// Frees the stand, and hides the arrow and the goal's marker. False in a scene without a taxi.
bool abandonFare(Scene& scene);

/// A crash ends the run of the endless road, whose meter on "gameScenario" then checks its record. Other
/// scenes, the road's demos too, have no run to end.
void endEndlessRun(World& world);

} // namespace kickstand
