#pragma once

#include <array>

namespace kickstand {

class Prefs;

inline constexpr int kParkingSlotCount = 8;

/// The record keeps a stage and a condition for the first seven part slots.
inline constexpr int kRecordedPartCount = 7;
inline constexpr int kNewCondition = 100;

/// A bike that the player owns: the one in use, or one in a slot of the parking hall.
struct GarageBikeRecord {
    int model = 0;              ///< 0 is no bike.
    std::array<int, 4> paint{}; ///< Colour numbers of body, chassis, first rim and second rim.
    std::array<int, kRecordedPartCount> stages{};
    std::array<int, kRecordedPartCount> conditions{}; ///< 100 is new, and there is no lower limit.

    static GarageBikeRecord fromShop(int model);

    /// A stored model that does not exist reads as no bike.
    static GarageBikeRecord inUse(const Prefs& prefs);
    static GarageBikeRecord parked(const Prefs& prefs, int slot);

    void saveInUse(Prefs& prefs) const;
    void saveParked(Prefs& prefs, int slot) const;

    bool operator==(const GarageBikeRecord&) const = default;

    bool hasBike() const { return model != 0; }

    /// The condition of the most worn part. The NOS never wears and does not count.
    int worstCondition() const;
    bool isWornOut() const { return worstCondition() < 1; }

    /// The wear of one ride. Tuned parts wear faster.
    void wear();
};

} // namespace kickstand
