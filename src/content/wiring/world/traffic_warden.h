#pragma once

#include "platform/animation/clip.h"
#include "platform/core/behaviour.h"

namespace kickstand {

class Animator;
class CentreLine;
struct TrafficCarSettings;

/// Once round a looped lane, more slowly in the bends.
AnimationClip driveRound(const CentreLine& lane);

/// Makes drivers of cars that would go blindly on: they brake for what is in their way. It also nudges along
/// the cars that have stopped animating, or the streets around a waiting rider would run empty.
class TrafficWarden : public Behaviour {
public:
    explicit TrafficWarden(Object police = {}) : police_(police) {}

    /// A watched `animcar` below this object, which starts `share` (0..1) of the way through `round`.
    Object addRoundCar(std::string_view name, const AnimationClipPtr& round, float share,
                       const TrafficCarSettings& looks);

    void watch(Object car, float topSpeed = 0);

    void start() override;
    void update() override;

private:
    struct Driver {
        Object car;
        Ref<Animator> animator;
        float topSpeed = 0; ///< Of a car with an agent.
        Pose pose;
        float pace = 1, wantedPace = 1;
        float waited = 0;
        bool inSight = true;
    };

    void forgetRemovedCars();
    void lookAround();
    float paceInTraffic(Driver& driver) const;

    /// A new bike must not be set down inside a car.
    void clearSpace(Vec3 place);

    Object police_;
    Object bike_;
    std::vector<Driver> drivers_;
};

} // namespace kickstand
