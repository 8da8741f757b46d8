#pragma once

#include "modes/traffic/wheels.h"
#include "platform/audio/clip.h"
#include "platform/core/behaviour.h"
#include "platform/render/texture.h"

namespace kickstand {

class AudioSource;
class Light;
class NavAgent;

/// Patrols between "policeplace1" to "policeplace3", and goes after a rider who speeds or pulls a wheelie.
/// It needs a NavAgent beside it, and a SpriteRenderer on child 1 to show its mood.
class policecar : public Behaviour {
public:
    CarWheels rengas; ///< "Tyre".
    TexturePtr normalimage;
    TexturePtr angryimage;

    Object kohde;               ///< "Target": a patrol point or a bike.
    bool onkokohdetta = false;  ///< "Has a target": it is chasing.
    float distance = 0;         ///< To the target.
    bool isgoing = false;       ///< It sets off a second after the start.
    bool ismultiplayer = false; ///< In a room, whose owner drives it.

    void start() override;
    void update() override;
    void fixedUpdate() override;
    Operations operations() const override;

    /// Starts a chase, or gives one up.
    void checkifgo();

private:
    Sequence findparts();
    void patrol();
    void chase(Object bike);
    bool drives() const;
    void knockDown(Object bike);

    /// The last of a room's bikes that breaks the law this near, or none.
    Object roomOffender(float within) const;
    void showMood();
    float distanceTo(Object other) const;

    Ref<NavAgent> agent;
    std::array<Object, 3> policeplaces;
};

/// A light bar and its siren: two red flashes, two blue ones and a rest.
class PoliceLights : public Behaviour {
public:
    bool activeLight = true;
    float time = 20;  ///< Steps of the pattern in a second.
    float timer = 0;  ///< What is left of this step, from 1 down to 0.
    int lightNum = 0; ///< The step, 1..12.

    Ref<AudioSource> policeAudioSource; ///< May be left empty.
    std::vector<ClipPtr> policeAudioClips;
    std::vector<Ref<Light>> RedLights;
    std::vector<Ref<Light>> BlueLights;

    void start() override;
    void update() override;

private:
    void flash();
    void rest();
    void chooseSiren();
    void light(bool red, bool blue);
};

} // namespace kickstand
