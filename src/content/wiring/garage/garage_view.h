#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// On the garage's camera: frames whatever is on show.
///
/// The pivot above it gives the angles that the player has dragged, and an x: the place along the shop row or
/// the hall, and in the workshop how far the picture makes way for a window (1 is a whole one). Bikes and
/// painted parts are put at several heights and depths, so the workshop and the booth are set around them.
class GarageView : public Behaviour {
public:
    Object workshop;
    Object showroom;
    Object hall;
    Object booth;
    Object stand;        ///< The booth is in use while parts hang on this.
    Object studioLights; ///< Kept around the subject.

    void awake() override { lateUpdate(); }
    void lateUpdate() override;

private:
    struct Shot {
        Vec3 subject;
        float distance = 3; ///< Metres.
        float pitch = 0;    ///< Degrees.
        float yaw = 0;
        float aside = 0; ///< 1 centres the subject in what a window on the right leaves free.
    };

    Shot workshopShot() const;
    Shot rowShot(Object room, float floorHeight, Shot shot) const;
    Shot boothShot() const;
    void take(const Shot& shot);

    Object pivot() const { return object().parent(); }

    /// -180..180 about each axis.
    Vec2 draggedAngles() const;

    float aside_ = 0;
};

} // namespace kickstand
