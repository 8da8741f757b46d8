#pragma once

#include "platform/render/drawable.h"

namespace kickstand {

struct ParticleSettings {
    bool playsAtStart = true; ///< Whenever it becomes live.
    bool emitting = true;     ///< Switches the flow off and on without stopping the system.
    float rate = 30;          ///< Particles a second.
    int burst = 0;            ///< Particles at once when it starts to play.
    bool loops = true;
    float duration = 1; ///< Seconds of flow when it does not loop.

    float lifetime = 1;     ///< Seconds.
    float speed = 1;        ///< m/s along the object's z axis.
    float spread = 25;      ///< Degrees off that axis; 180 is every way.
    float radius = 0;       ///< Metres around the object within which particles are born.
    float variation = 0.3f; ///< 0..1: how much speed, size and lifetime fall short at random.
    Vec3 acceleration;      ///< World space, m/s²: down for gravel, up for smoke.
    float drag = 0;         ///< How fast the starting speed dies away, per second.
    bool worldSpace = true; ///< Particles stay behind when the object moves on.

    float startSize = 0.3f; ///< Metres across.
    float endSize = 1;
    Color startColor; ///< Taken at birth. Every particle fades out as it ages.
    Color endTint;    ///< Multiplies the colour by the end of the life.

    TexturePtr texture; ///< Null is a soft disc.
    Blending blending = Blending::Alpha;
};

/// Smoke, dust, sparks and flames. A particle's path is a formula of its age, worked out only to draw it.
class ParticleSystem : public Drawable, public ParticleSettings {
public:
    explicit ParticleSystem(const ParticleSettings& settings = {});

    /// Starts from the beginning, with the burst.
    void play();

    /// Ends the flow; the particles live out their time.
    void stop() { flowing_ = false; }

    /// Flowing, or a run that does not loop still has particles alive.
    bool isPlaying() const { return flowing_ || (!loops && !particles_.empty()); }

    /// That many particles at once, playing or not.
    void emit(int count);

    int particleCount() const { return int(particles_.size()); }

    Bounds bounds() override;
    Appearance appearance(const Pose& eye) override;

private:
    friend class Graphics;

    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Color color;
        double birth = 0;
        float lifetime = 0;
        float scale = 1;
        float roll = 0; ///< Radians.
    };

    void onEnable() override;
    void onDisable() override;

    void advance(float deltaTime);
    void spawn(Vec3 worldPosition, float age);
    Vec3 positionOf(const Particle& particle) const;

    std::vector<Particle> particles_; ///< Oldest first.
    double time_ = 0;
    float played_ = 0; ///< Seconds since `play`.
    float owed_ = 0;   ///< The part of a particle that the flow has not yet given.
    bool flowing_ = false;
    bool flowedLastFrame_ = false;
    Vec3 lastPosition_;

    std::shared_ptr<Mesh> quads_ = std::make_shared<Mesh>();
    MaterialPtr material_ = std::make_shared<Material>();
};

} // namespace kickstand
