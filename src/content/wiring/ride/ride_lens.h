#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class BikeCamera;
class Camera;

/// Gives each mode of the ride's camera its lens. The modes on the bike look steeply down at the bars, so
/// their lenses are wider, and shifted to keep the road ahead and some sky in the picture.
class RideLens : public Behaviour {
public:
    void start() override;
    void lateUpdate() override;

private:
    Ref<BikeCamera> follower_;
    Ref<Camera> camera_;
};

} // namespace kickstand
