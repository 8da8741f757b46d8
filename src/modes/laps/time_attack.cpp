/*
 * A lap is timed while the bike's pose is sampled into paikat, and a ghost replays the kept path
 * in ennatyspaikat. startrace finishes one lap and begins the next, keeping the path if the time
 * is a record; startrace2 pays for a lap and stops. Kept paths are also written to the preferences
 * under the track's number, from which start loads them.
 */
#include "modes/laps/time_attack.h"

#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/number_text.h"
#include "shared/scenes.h"
#include "shared/stored.h"
#include "shared/wallet.h"

#include <array>

namespace kickstand {

namespace {

// Any stored record below this, a missing one that reads as 0 included, is replaced by kNoRecord.
constexpr float kShortestBelievableLap = 4;
constexpr float kSampleInterval = 0.1f;
constexpr float kGhostEasing = 0.03f; ///< A frame.
constexpr Vec3 kOutOfSight{11340.8f, 4.12f, 108.3f};

/// A pose is stored as seven numbers, each under a key of its own.
constexpr std::array kPoseWords{"positionx", "positiony", "positionz", "rotationx",
                                "rotationy", "rotationz", "rotationw"};

bool hasPose(const Prefs& prefs, int track, int index) {
    // The first word stands for the whole pose, since storePose and erasePose treat all seven
    // together. Track 2, index 15 is looked up as "2positionx15".
    return prefs.has(joined(track, kPoseWords[0], index));
}

Pose loadPose(const Prefs& prefs, int track, int index) {
    const auto number = [&](int word) { return prefs.getFloat(joined(track, kPoseWords[word], index)); };
    // The rotation takes w first, but w is stored last, as word 6.
    return {{number(0), number(1), number(2)}, {number(6), number(3), number(4), number(5)}};
}

void storePose(Prefs& prefs, int track, int index, const Pose& pose) {
    const auto& [at, turn] = pose;
    // Must keep the order of `kPoseWords`.
    const std::array numbers{at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w};
    for (std::size_t word = 0; word < kPoseWords.size(); ++word)
        prefs.setFloat(joined(track, kPoseWords[word], index), numbers[word]);
}

void erasePose(Prefs& prefs, int track, int index) {
    for (const char* word : kPoseWords)
        prefs.erase(joined(track, word, index));
}

} // namespace

Operations timeattack::operations() const {
    static constexpr Operation table[] = {operation<&timeattack::findparts>("findparts"),
                                          operation<&timeattack::startrace>("startrace")};
    return table;
}

Operations checkpoints::operations() const {
    static constexpr Operation table[] = {operation<&checkpoints::hitnow>("hitnow")};
    return table;
}

void timeattack::start() {
    record = prefs().getFloat(recordKey());
    if (record < kShortestBelievableLap) {
        record = kNoRecord;
        prefs().setFloat(recordKey(), record);
    }
    send("findparts");
    loadGhostPath();
}

Sequence timeattack::findparts() {
    co_await wait(1);
    mopo = tryFind("mopo");
}

std::string_view timeattack::recordKey() const {
    return prefs().getInt(keys::ride) == RideSelector::Town ? keys::townLapRecord : keys::circuitLapRecord;
}

void timeattack::fixedUpdate() {
    if (running)
        time += kStepTime;
}

void timeattack::update() {
    if (!running)
        return;
    timetext.get<Text>().setText("Lap time: " + tenthsText(time));
    moveGhost();
}

void timeattack::updateposition() {
    if (!running)
        return;
    if (mopo)
        paikat.push_back(mopo.pose());
    else
        send("findparts");
}

bool timeattack::lapCounts() const {
    // At least two checkpoints must have been counted, so circling over the line earns nothing.
    return running && checkpoint > 1;
}

void timeattack::startrace() {
    // Needed at once, as summonGhost reads the bike's position and findparts may not have
    // finished.
    mopo = find("mopo");
    if (lapCounts()) {
        countOneMore(prefs(), keys::lapsDone);
        if (time < record) {
            record = time;
            prefs().setFloat(recordKey(), record);
            keepLapAsGhost();
        }
    }
    // Comes after the record is handled, because it clears the time and the samples, and before
    // the new ghost, because it destroys the old one.
    abandonLap();
    summonGhost();
    running = true;
    // The sampling timer is set up once and outlives the lap; a second one would double the
    // samples. Between laps updateposition ignores its ticks.
    if (!std::exchange(sampling_, true))
        repeat(kSampleInterval, kSampleInterval, [this] { updateposition(); });
}

void timeattack::startrace2() {
    constexpr int kLapCoins = 10'000;
    // Every lap that counts is paid and kept as the ghost, whether or not it beats the record.
    if (lapCounts()) {
        CoinWallet(prefs()).add(kLapCoins);
        bikespawn& popups = find<bikespawn>("bikespawn");
        popups.laptime = time;
        popups.spawncoinslap();
        // The offset goes into the stored copy alone; the path in memory stays where it was
        // ridden.
        keepLapAsGhost(2.0f * kForward);
    }
    running = false;
    paikat.clear();
}

void timeattack::abandonLap() {
    running = false;
    checkpoint = 0;
    time = 0;
    paikat.clear();
    ghostii.destroy();
    timetext.get<Text>().setText("");
}

void timeattack::summonGhost() {
    // With no path to follow the ghost is still created, but far away, so that the other methods
    // have an object to work on.
    const Vec3 place = ennatyspaikat.empty() ? kOutOfSight : mopo.position() - kForward;
    ghostii = instantiate(ghostt, {place, euler(0, 90, 0)}).setName("ghost");
}

void timeattack::moveGhost() {
    // The bike's sample count sets the ghost's pace: after 5 samples, about half a second, it
    // heads for pose 6. When the path runs out it stays where it is.
    const std::size_t next = paikat.size() + 1;
    if (next >= ennatyspaikat.size())
        return;
    if (paikat.empty())
        ghostii.setPose(ennatyspaikat[0]);
    else
        ghostii.setPose({slerp(ghostii.position(), ennatyspaikat[next].position, kGhostEasing),
                         slerp(ghostii.rotation(), ennatyspaikat[next].rotation, kGhostEasing)});
}

void timeattack::loadGhostPath() {
    // Reading ends at the first missing index, so a stored path must have no gaps.
    for (int index = 0; hasPose(prefs(), maa, index); ++index)
        ennatyspaikat.push_back(loadPose(prefs(), maa, index));
}

void timeattack::keepLapAsGhost(Vec3 storedOffset) {
    // A lap without samples leaves the earlier path in place.
    if (paikat.empty())
        return;
    // A copy is needed, as both callers clear paikat afterwards.
    ennatyspaikat = paikat;
    int index = 0;
    for (const Pose& pose : ennatyspaikat)
        storePose(prefs(), maa, index++, {pose.position + storedOffset, pose.rotation});

    // What is left of a longer path would be read as the end of this one.
    for (; hasPose(prefs(), maa, index); ++index)
        erasePose(prefs(), maa, index);
}

} // namespace kickstand
