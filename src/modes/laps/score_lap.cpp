/*
 * Crossing the line runs startrace, which finishes the lap in progress if enough checkpoints were
 * passed and then resets the counters. The clock runs in fixed steps, while the text is refreshed
 * once a frame. A drift lap is judged by its total score and a wheelie lap by its time.
 */
#include "modes/laps/score_lap.h"

#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/number_text.h"
#include "shared/scenes.h"
#include "shared/stored.h"

namespace kickstand {

namespace {

constexpr float kPenaltyPerSecond = 10;
constexpr int kCheckpointsPerLap = 2;

} // namespace

void driftmaali::start() {
    iswheelie = sceneIndex() == SceneIndex::WheelieTrack;
    record = prefs().getFloat(iswheelie ? keys::wheelieLapRecord : keys::driftRecord);
    // A shorter time is better here, so a stored 0 could never be beaten and is replaced by a high
    // starting value. For drift scores 0 serves as it is.
    if (iswheelie && record == 0) {
        record = kNoWheelieRecord;
        prefs().setFloat(keys::wheelieLapRecord, record);
    }
}

void driftmaali::fixedUpdate() {
    if (running)
        time += kStepTime;
}

void driftmaali::update() {
    if (running)
        timetext.get<Text>().setText("Lap time: " + tenthsText(time) +
                                     (iswheelie ? "" : "\nScore: " + wholeText(score)));
}

Operations driftmaali::operations() const {
    static constexpr Operation table[] = {operation<&driftmaali::startrace>("startrace")};
    return table;
}

float driftmaali::timePenalty() const {
    return kPenaltyPerSecond * time;
}

void driftmaali::checkpointnow() {
    // A third checkpoint without a crossing counts as the crossing itself.
    if (++checkpoint > kCheckpointsPerLap)
        startrace();
}

void driftmaali::startrace() {
    // The first crossing finds the clock stopped and merely starts it.
    const bool wasTimed = std::exchange(running, true);
    if (wasTimed && checkpoint >= kCheckpointsPerLap) {
        countOneMore(prefs(), keys::lapsDone);
        if (iswheelie)
            finishWheelieLap();
        else
            finishDriftLap();
    }
    // Reset after the finish, which still reads the time and score. A crossing with fewer than two
    // checkpoints also lands here and starts the lap over without a result.
    checkpoint = 0;
    time = score = 0;
}

void driftmaali::abandonLap() {
    running = false;
    checkpoint = 0;
    timetext.get<Text>().setText("");
}

void driftmaali::finishDriftLap() {
    if (totalscore() > record) {
        record = totalscore();
        prefs().setFloat(keys::driftRecord, record);
    }
    find<bikespawn>("bikespawn").spawndrifttext();
}

void driftmaali::finishWheelieLap() {
    if (time < record) {
        record = time;
        prefs().setFloat(keys::wheelieLapRecord, record);
    }
    // Undoes the start made in startrace, so the clock waits for another crossing.
    running = false;
    find<bikespawn>("bikespawn").spawndrifttext2();
}

} // namespace kickstand
