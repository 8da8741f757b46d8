// The opponent of the numbered challenges: its looks, and the line that it rides beside the player.
#pragma once

#include "platform/core/behaviour.h"

#include <array>
#include <optional>

namespace kickstand {

/// Dresses the opponent's part holders for the challenge that "maa" names.
class enemyspawn : public Behaviour {
public:
    static constexpr int kTableSize = 500; ///< Entry i belongs to challenge i + 1.
    using Table = std::array<int, kTableSize>;

    Table enemybiketype{}; ///< The model.
    Table color{};         ///< Kept, not shown.
    Table rims{};
    Table motor{}; ///< The exhaust's level.
    Table chasis{};
    Table nitro{};
    Table turbo{}; ///< Non-zero shows one.

    int challengenumber = 0;
    int moponumero = 0;
    bool isgarage = true; ///< Lets the dressing go on to the nitro and the turbo.

    void awake() override;

    /// Takes the model from the table.
    void spawnenemy();

    /// Shows the levels of the table a moment after the opponent is made.
    Sequence tuunaagarages2();

private:
    /// The index of the challenge in the tables, if it has one.
    std::optional<int> entry();
};

/// One point of the line that the rival rides: where, and how far the front wheel is up.
struct RivalPoint {
    Vec3 position;
    float wheelie = 0; ///< Degrees.
};

/// Rides the opponent along its own line, which nothing touches, to reach the flag at a set time, and on
/// to a stop.
class RivalRide : public Behaviour {
public:
    std::vector<RivalPoint> line; ///< Evenly spaced, at least two.
    float spacing = 1;            ///< Metres between the points.
    float flag = 0;               ///< Metres along the line.
    float flagTime = 18;          ///< Seconds after the start.
    bool stopsAtFlag = false;     ///< It brakes to a stop there, rather than riding on past.
    float wheelRadius = 0.3f;
    float wheelbase = 1.3f;
    Object frontWheel, backWheel; ///< They spin about their x.

    /// Metres along the line at that many seconds after the start.
    float travelled(float seconds) const;

    void start() override;
    void update() override;

private:
    float cruise() const;
    RivalPoint pointAt(float metres) const;

    float startTime_ = 0;
    std::vector<std::pair<Object, Quat>> wheels_; ///< With their turn at rest.
};

} // namespace kickstand
