#pragma once

#include "content/models/bike/bike_model.h"
#include "platform/core/component.h"

namespace kickstand {

/// On a bike in the garage, which stands there without a rider until one is wanted.
class DisplayRider : public Component {
public:
    explicit DisplayRider(const BikeRig& rig) : rig_(rig) {}

    /// Seats a figure in the stored outfit. It lasts as long as the bike.
    void mount() const;

private:
    BikeRig rig_;
};

} // namespace kickstand
