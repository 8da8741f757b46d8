/*
 * Emits particles and turns them into quads that face the eye. Each update drops the dead ones,
 * then adds the births that are due, while a particle itself keeps only its starting values and
 * its time of birth. Position, size and colour are worked out from its age when bounds or an
 * appearance are asked for. All times are measured on the system's own clock, which stands still
 * while it is not being advanced.
 */
#include "platform/render/particles.h"

#include "platform/render/graphics.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr std::size_t kMostParticles = 400;
constexpr float kFadeIn = 0.08f;   ///< Share of the life.
constexpr float kLongestTrail = 4; ///< Metres in a frame; further than this is a teleport.
constexpr float kNearFade = 1.5f;  ///< A particle melts away within this many of its sizes from the eye.

/// Evenly spread within `spread` degrees of the z axis.
Vec3 randomDirection(Random& random, float spread) {
    // Equal steps along the axis cut equal areas from a sphere, which makes the spread even. 60
    // degrees draws from 0.5 to 1, and 180 from -1 to 1.
    const float along = random.real(std::cos(radians(spread)), 1);
    // Rounding could take the difference just below 0, and its root would not be a number.
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float turn = random.real(0, 2 * kPi);
    return {across * std::cos(turn), across * std::sin(turn), along};
}

void addQuad(Mesh& mesh, Vec3 centre, Vec3 right, Vec3 up, Color32 color) {
    const auto first = std::uint32_t(mesh.vertices.size());
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        mesh.vertices.push_back(
            {.position = centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), .uv = uv, .color = color});
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        mesh.indices.push_back(first + corner);
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& settings) : ParticleSettings(settings) {
    castsShadow = false;
}

void ParticleSystem::onEnable() {
    Drawable::onEnable();
    world().graphics().particleSystems().add(*this);
    if (playsAtStart)
        play();
}

void ParticleSystem::onDisable() {
    Drawable::onDisable();
    world().graphics().particleSystems().remove(*this);
    particles_.clear();
    // Forgetting the last flow stops a trail being drawn from the old place when the system is
    // enabled again.
    flowing_ = flowedLastFrame_ = false;
}

void ParticleSystem::play() {
    flowing_ = true;
    // A run time of exactly 0 is what makes the next flowing `advance` give the burst.
    played_ = 0;
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i)
        spawn(object().position(), 0);
}

void ParticleSystem::advance(float deltaTime) {
    if (deltaTime <= 0)
        return;
    time_ += deltaTime;
    std::erase_if(particles_, [&](const Particle& each) { return time_ - each.birth >= each.lifetime; });

    const bool flows = flowing_ && emitting;
    if (flows) {
        if (played_ == 0)
            emit(burst);
        // Births are spread along the way that the object came, so that a fast one leaves an even trail.
        const Vec3 position = object().position();
        // After a pause or a teleport the trail starts afresh here, not at the old place.
        if (!flowedLastFrame_ || distance(position, lastPosition_) > kLongestTrail)
            lastPosition_ = position;
        // With 0.5 owed and 3 more due, births fall at 0.83, 0.5 and 0.17 of the way back, oldest
        // first, and 0.5 is carried over. A rate of 0 never enters the loop, so nothing is divided
        // by 0.
        for (owed_ += rate * deltaTime; owed_ >= 1; --owed_) {
            const float back = clamp01((owed_ - 1) / (rate * deltaTime));
            spawn(lerp(position, lastPosition_, back), back * deltaTime);
        }
        lastPosition_ = position;
    }
    flowedLastFrame_ = flows;

    played_ += deltaTime;
    if (!loops && played_ >= duration)
        flowing_ = false;
}

void ParticleSystem::spawn(Vec3 worldPosition, float age) {
    // When the system is full, births are dropped and the living are left alone.
    if (particles_.size() >= kMostParticles)
        return;
    Random& random = world().graphics().random();
    // Each call draws anew, so speed, lifetime and size vary apart from one another; a variation
    // of 0.3 gives 0.7 to 1.
    const auto share = [&] { return random.real(1 - variation, 1); };
    const Vec3 offset = radius > 0 ? randomDirection(random, 180) * random.real(0, radius) : Vec3(0);
    const Vec3 heading = randomDirection(random, spread);
    particles_.push_back(
        {.origin = worldSpace ? worldPosition + offset : offset,
         .velocity = (worldSpace ? object().rotation() * heading : heading) * speed * share(),
         .color = startColor,
         .birth = time_ - age,
         .lifetime = lifetime * share(),
         .scale = share(),
         .roll = random.real(0, 2 * kPi)});
}

Vec3 ParticleSystem::positionOf(const Particle& particle) const {
    const float age = float(time_ - particle.birth);
    // This is the sum of a speed that decays exponentially: with a drag of 2, a particle coasts
    // 0.43 s' worth in its first second and never more than 0.5.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vec3 flown = particle.origin + particle.velocity * coasted;
    // Acceleration is added after the object's rotation, so it keeps to the world's axes, and drag
    // does not slow it.
    return (worldSpace ? flown : object().position() + object().rotation() * flown) +
           acceleration * (age * age / 2);
}

Bounds ParticleSystem::bounds() {
    Vec3 low = object().position(), high = low;
    for (const Particle& particle : particles_) {
        const Vec3 position = positionOf(particle);
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    // A turned quad reaches 0.71 of its size from its centre, so a full size covers any roll.
    const float margin = std::max(startSize, endSize);
    return Bounds::between(low - margin, high + margin);
}

Appearance ParticleSystem::appearance(const Pose& eye) {
    if (particles_.empty())
        return {};
    // The quads face one eye, so each call rebuilds them in place and overwrites what the last
    // call returned.
    quads_->vertices.clear();
    quads_->indices.clear();
    ++quads_->version;
    for (const Particle& particle : particles_) {
        const float life = float(time_ - particle.birth) / particle.lifetime;
        // Growth is quick at first: at half its life a particle is three quarters of the way to
        // its end size.
        const float size = lerp(startSize, endSize, life * (2 - life)) * particle.scale;
        const Vec3 position = positionOf(particle);
        // A particle 1 m across has 0.6 of its alpha at 1.2 m from the eye, and is left out from
        // 0.75 m inwards.
        const float nearness = inverseLerp(0.5f, 1, distance(position, eye.position) / (kNearFade * size));
        if (nearness <= 0)
            continue;

        Color color = particle.color * lerp(colors::white, endTint, life);
        color.a *= lerp(0.5f, 1, life / kFadeIn) * (1 - life) * nearness;
        // These make two axes at right angles in the eye's plane, each as long as the particle is
        // wide.
        const float cosine = std::cos(particle.roll) * size, sine = std::sin(particle.roll) * size;
        addQuad(*quads_, position, eye.rotation * Vec3(cosine, sine, 0),
                eye.rotation * Vec3(-sine, cosine, 0), color);
    }

    *material_ = {.texture = texture ? texture : world().graphics().softDisc(),
                  .shading = Shading::Unlit,
                  .blending = blending};
    return {.mesh = quads_, .materials = {&material_, 1}};
}

} // namespace kickstand
