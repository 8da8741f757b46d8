#pragma once

#include "platform/core/behaviour.h"

#include <array>
#include <memory>

namespace kickstand {

class BikeControl;
class WheelCollider;
struct Mesh;

/// A line across a strip of rubber.
struct markSection {
    Vec3 pos;
    Vec3 normal;
    Vec3 posl, posr;     ///< The strip's edges.
    float intensity = 0; ///< Opacity, 0..1.
    int lastIndex = -1;  ///< The running index of the strip's section before this one; -1 starts a strip.
};

/// All the rubber that tyres have left in a scene, as one mesh; the newest marks replace the oldest. Sits on
/// "Skidmarks" beside a mesh renderer.
class Skidmarks : public Behaviour {
public:
    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;
    float darkness = 1;    ///< Opacity for a unit of intensity.
    bool skidmake = false; ///< The wheels have their emitters. Clear it when there are new wheels.

    void awake() override;
    void start() override;
    void lateUpdate() override;

    /// Continues the strip whose last section is `lastIndex`, or starts one with -1. Returns the new
    /// section's running index, or -1 when the intensity is negative.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

    /// Gives emitters to the wheels of the player's bike alone.
    void testtt();

private:
    void fitEmitters(bool (*wanted)(std::string_view vehicleName));
    void rebuildMesh();

    std::vector<markSection> skidmarks; ///< A ring.
    int numMarks = 0;                   ///< Added so far.
    bool updated = false;
    std::shared_ptr<Mesh> mesh_;
};

/// Lays the marks of a drifting `BikeControl`'s rear tyre. Sits beside a wheel collider.
class WheelSkidmarks : public Behaviour {
public:
    void start() override;
    void fixedUpdate() override;

private:
    Ref<BikeControl> skidCaller; ///< Empty on any wheel but the rear one of such a bike.
    Ref<WheelCollider> wheel_col;
    Ref<Skidmarks> skidmarks;
    std::array<Object, 2> takanakki;         ///< The two rear tyres of a model that has two.
    std::array<int, 2> lastSkidmark{-1, -1}; ///< The last section of each strip.
};

} // namespace kickstand
