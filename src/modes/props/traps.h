// Things that are set loose on the road, and the clocks that clear them away again.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class Rigidbody;

/// "Into the piggery": the first `hitnow` lets the pigs out at "pigplace".
class sikalaan : public Behaviour {
public:
    Template pigsss;
    bool hitted = false;

    void hitnow();
};

/// "Into the tunnel": the first `hitnow` drops the cars at "carplace".
class tunneliin : public Behaviour {
public:
    Template autot; ///< "Cars".
    bool hitted = false;

    void hitnow();
};

/// "Moving target": keeps pushing the Rigidbody beside it sideways.
class liikkuvakohde : public Behaviour {
public:
    float speed = 0;          ///< Twice the body's, in m/s.
    float maxspeed = 40;      ///< The push ends 10 short of this.
    float acceleration = 11;  ///< Newtons.
    bool vaarasuunta = false; ///< "Wrong way": the push is to the right instead of the left.

    void start() override;
    void fixedUpdate() override;

private:
    Ref<Rigidbody> mybody;
};

/// Destroys its object at the physics step of that number.
template <int kLastStep>
class TimedRemoval : public Behaviour {
public:
    int mytime = 0; ///< Steps lived.

    void fixedUpdate() override {
        if (++mytime >= kLastStep)
            object().destroy();
    }
};

class tuhouslaskuri : public TimedRemoval<501> {}; ///< "Destruction counter".
class poistaja : public TimedRemoval<201> {};      ///< "Remover".
class explosion : public TimedRemoval<201> {};

/// "Pedaller's rigid body": a knocked-over figure that sheds children 2 to 4 for good, starts to fall a
/// moment later, and is gone in four seconds.
class polkijarigidbody : public TimedRemoval<201> {
public:
    void start() override;
    Operations operations() const override;

private:
    Sequence findparts();
};

} // namespace kickstand
