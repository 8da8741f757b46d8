/*
 * Picks the rival's parts from tables by the ride number in the preferences, and moves a rival
 * along a fixed line by the clock alone. The tables are read through entry(), which turns the ride
 * into an index or into nothing. RivalRide needs start() before update(): each frame turns the
 * time since then into metres, the metres into a point of the line, and that into the pose of the
 * bike and its wheels. No movement is summed from frame to frame, so the frame rate does not
 * change where the rival is.
 */
#include "modes/opponent.h"

#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

constexpr int kNoOpponent = 1000; ///< The ride that has no opponent.
constexpr int kLowestShownLevel = 2, kHighestLevel = 5;
constexpr float kDressingDelay = 0.1f;

bool isShownLevel(int level) {
    return level >= kLowestShownLevel && level <= kHighestLevel;
}

/// Shows child `shown` of a holder and hides the others from `first` to `last`, for a level that is shown.
void showLevel(Object holder, int level, int offset, int first, int last) {
    // A level outside 2 to 5 leaves the children as they were.
    if (!isShownLevel(level))
        return;
    // With offset 1, level 3 shows child 2; with offset 0 it shows child 3.
    for (int index = first; index <= last; ++index)
        holder.child(index).setActive(index == level - offset);
}

// How the rival pulls away, and how it stops past the flag.
constexpr float kPullAway = 3;    // seconds of even acceleration
constexpr float kSlowingDown = 6; // m/s²

} // namespace

void enemyspawn::awake() {
    if (prefs().getInt(keys::ride) == kNoOpponent)
        object().destroy();
}

std::optional<int> enemyspawn::entry() {
    // Ride 1 gives index 0 and ride 500 gives 499, while 0 and 1000 fall outside the tables.
    const int index = prefs().getInt(keys::ride) - 1;
    if (index < 0 || index >= kTableSize)
        return std::nullopt;
    return index;
}

void enemyspawn::spawnenemy() {
    if (const auto index = entry()) {
        challengenumber = *index;
        moponumero = enemybiketype[std::size_t(*index)];
    }
}

Sequence enemyspawn::tuunaagarages2() {
    co_await wait(kDressingDelay);
    const auto index = entry();
    if (!index)
        co_return;
    challengenumber = *index;
    const auto at = std::size_t(*index);
    const auto holder = [this](std::string_view name) { return object().descendant(name); };

    const Object rearRim = holder("WheelBack1a");
    showLevel(rearRim, rims[at], 0, 1, 5);
    showLevel(holder("WheelFront1a"), rims[at], 1, 0, 4);
    showLevel(holder("chassisparenta"), chasis[at], 1, 0, 4);
    const Vec3 rim = rearRim.position();
    // Only x comes from the marker; y and z stay the rim's own.
    rearRim.setPosition({holder("takarenkaanpaikka2").position().x, rim.y, rim.z});
    showLevel(holder("putkenpaikka1a"), motor[at], 1, 0, 4);
    if (!isgarage)
        co_return;
    showLevel(holder("nitronpaikkaa"), nitro[at], 1, 0, 4);
    if (turbo[at] != 0)
        holder("turbonpaikkaa").child(1).setActive(true);
}

/// The steady speed after pulling away, with which the rival reaches the flag on time, either riding on or
/// braking to a stop there.
float RivalRide::cruise() const {
    const float riding = flagTime - kPullAway / 2;
    if (!stopsAtFlag)
        return flag / riding;
    // flag = cruise × riding - cruise² / (2 × kSlowingDown)
    const float room = riding * riding - 2 * flag / kSlowingDown;
    // The larger root would need more braking time than the ride has, so the smaller one is taken.
    // With 16.5 s of riding and a flag at 348 m, room is 156.25, its square root 12.5, and the
    // speed 6 × 4 = 24 m/s.
    return kSlowingDown * (riding - std::sqrt(glm::max(room, 0.0f)));
}

float RivalRide::travelled(float seconds) const {
    const float speed = cruise();
    if (seconds <= 0)
        return 0;
    if (seconds < kPullAway)
        return speed * seconds * seconds / (2 * kPullAway);
    const float braking = speed / kSlowingDown;
    const float brakesAt = stopsAtFlag ? flagTime - braking : flagTime;
    // Pulling away covers what half its time would at full speed, hence the 1.5 s taken off. At 24
    // m/s with a stop at 18 s, braking starts at 14 s, after 300 m, and adds the last 48 m.
    const float steady = speed * (glm::min(seconds, brakesAt) - kPullAway / 2);
    const float after = clamp(seconds - brakesAt, 0, braking);
    return steady + speed * after - kSlowingDown * after * after / 2;
}

void RivalRide::start() {
    startTime_ = levelTime();
    // The rest rotation is kept because update() sets the whole spin anew on top of it each frame.
    for (const Object wheel : {frontWheel, backWheel})
        wheels_.emplace_back(wheel, wheel ? wheel.localRotation() : Quat());
}

RivalPoint RivalRide::pointAt(float metres) const {
    const float at = clamp(metres / spacing, 0, float(line.size() - 1));
    // The last point has none after it, so it is reached as share 1 of the segment before.
    const auto index = std::min(std::size_t(at), line.size() - 2);
    const float share = at - float(index);
    const RivalPoint &from = line[index], &to = line[index + 1];
    return {lerp(from.position, to.position, share), lerp(from.wheelie, to.wheelie, share)};
}

void RivalRide::update() {
    const float metres = travelled(levelTime() - startTime_);
    const RivalPoint here = pointAt(metres);
    const Vec3 ahead = pointAt(metres + 2 * spacing).position - pointAt(metres - 2 * spacing).position;
    const Vec3 along = length(ahead) > 1e-3f ? normalized(ahead) : object().forward();
    const float slope = degrees(std::asin(clamp(along.y, -1, 1)));
    const Quat turn = euler(-slope - here.wheelie, degrees(std::atan2(along.x, along.z)), 0);
    const Vec3 halfBase = kForward * (wheelbase / 2);
    // Goes back along the line to the rear wheel, then forward along the tilted bike; without a
    // wheelie the two cancel out.
    object().setPosition(here.position - along * (wheelbase / 2) + turn * halfBase); // up on the back wheel
    object().setRotation(turn);

    const Quat spin = euler(degrees(metres / wheelRadius), 0, 0);
    for (std::size_t index = 0; index < wheels_.size(); ++index)
        if (wheels_[index].first)
            wheels_[index].first.setLocalRotation(wheels_[index].second * spin);
}

} // namespace kickstand
