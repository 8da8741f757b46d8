// What helps a rider to find the way: the map, its marker and the first ride's hint.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// Switches the camera "mapcamera" between the streets around the rider and the whole town.
class zoommap : public Behaviour {
public:
    static constexpr float kNearView = 111; ///< Metres from the middle of the map to its edge.
    static constexpr float kWideView = 666;

    bool iszoomed = false; ///< The view is the wide one.

    void zoomnow();
};

/// "The arrow follows": stays over `kohde`, at a height of its own.
class nuoliseuraa : public Behaviour {
public:
    Object kohde;

    void update() override;
};

/// A hint that shows until it has been tapped once.
class move : public Behaviour {
public:
    bool showed = false;

    void start() override;
    void clickme();
};

} // namespace kickstand
