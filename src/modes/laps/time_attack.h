#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// Times laps from one crossing of the finish line "maali" to the next, keeps the best, and rides it again as
/// a ghost.
class timeattack : public Behaviour {
public:
    static constexpr float kNoRecord = 999;

    Object timetext;
    Template ghostt;
    int maa = 6; ///< Put in front of the ghost's keys, so each track needs its own.

    float time = 0;    ///< Seconds of this lap.
    float record = 99; ///< Seconds.
    int checkpoint = 1;
    bool running = false;

    std::vector<Pose> paikat;        ///< "Places": this lap's poses, ten a second.
    std::vector<Pose> ennatyspaikat; ///< "Record places": the best lap's.

    void checkpointnow() { ++checkpoint; }

    /// The bike crosses the line: one lap ends and the next begins.
    void startrace();

    /// Another way to end a lap, which pays for it and makes it the ghost however slow it was.
    void startrace2();

    /// Stops the clock until the next crossing, so that a restart is no short cut.
    void abandonLap();

    void start() override;
    void fixedUpdate() override;
    void update() override;
    Operations operations() const override;

private:
    Sequence findparts();
    void updateposition();
    bool lapCounts() const;
    std::string_view recordKey() const;

    void summonGhost();
    void moveGhost();
    void loadGhostPath();
    void keepLapAsGhost(Vec3 storedOffset = {});

    Object mopo;
    Object ghostii;
    bool sampling_ = false;
};

/// Tells "maali" that the bike has passed.
class checkpoints : public Behaviour {
public:
    void hitnow() { find<timeattack>("maali").checkpointnow(); }

    Operations operations() const override;
};

} // namespace kickstand
