// Small behaviours that make scenery turn, scroll, blink or appear.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/render/material.h"

#include <array>

namespace kickstand {

/// Slides the texture of every MeshRenderer on its object and below it. Their materials are shared.
class WaterUVScroller : public Behaviour {
public:
    Vec2 m_direction{1, 0};
    float m_speedMainTex = 0.1f; ///< Texture widths a second.

    void start() override;
    void update() override;

private:
    std::vector<MaterialPtr> materials_;
};

/// Drifts the clouds round by a degree a second.
class skyboxx : public Behaviour {
public:
    void fixedUpdate() override;
};

/// "Flare code": blinks the MeshRenderer beside it.
class flarekoodi : public Behaviour {
public:
    bool paalla = false; ///< "On".

    void fixedUpdate() override;

private:
    int steps_ = 0;
};

/// Plays four pictures on the MeshRenderer beside it, in the order 1, 2, 4, 3, 2, and rests on the last.
class imagechange : public Behaviour {
public:
    std::array<TexturePtr, 4> kuva; ///< "Picture".
    int mytime = 0;                 ///< Steps into the cycle.
    int laskurr = 10;               ///< Steps for each picture.

    void fixedUpdate() override;
};

/// "Animation slower": turns a wind turbine at a fifth of its clip's speed.
class animhiastaja : public Behaviour {
public:
    static constexpr std::string_view kClip = "Anim_WindTurbine_Play";

    void start() override;
};

/// "Spins", by a degree a frame about its z axis.
class pyorii : public Behaviour {
public:
    void update() override { object().rotate({0, 0, 1}); }
};

/// "Spinning ring": tumbles children 0 to 2.
class pyoriirengas : public Behaviour {
public:
    void update() override;
};

/// Turns by a degree a step about its y axis.
class testirotatee : public Behaviour {
public:
    void fixedUpdate() override { object().rotate({0, 1, 0}); }
};

/// "Random things": shows one of six children, which start inactive.
class randomjutut : public Behaviour {
public:
    void start() override { checknow(); }
    void checknow();
};

/// Shows child 0 in the town ride and the daily event.
class townmaster : public Behaviour {
public:
    void start() override;
};

/// "Turbine pit": shows children 0 and 1 when asked.
class turbinevarikko : public Behaviour {
public:
    void activatee();
};

/// "Push point": stays a metre above the world's origin, all but in line with its parent.
class tyontopiste : public Behaviour {
public:
    void update() override;
};

/// Freezes the scene as it starts.
class stopall : public Behaviour {
public:
    void start() override { setTimeScale(0); }
};

/// "Fades away"; it has nothing to do.
class haihtuu : public Behaviour {};

} // namespace kickstand
