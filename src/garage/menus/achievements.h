#pragma once

#include "garage/menu_behaviour.h"
#include "platform/ui/image.h"

namespace kickstand {

inline constexpr int kAchievementCount = 54;
inline constexpr int kAchievementReward = 50'000;

/// A target for one of the saved records.
struct Achievement {
    /// How the record is stored and written: an int, or a float as a whole number or with one decimal.
    enum Record { Count, Whole, Tenths };

    std::string_view key;
    Record record;
    int target;
    float threshold = 0; ///< A float record has reached its target when it is above this.

    /// From 1 to 54, or null.
    static const Achievement* numbered(int number);
    static bool isClaimed(const Prefs& prefs, int number);

    float value(const Prefs& prefs) const;
    bool isReached(const Prefs& prefs) const;
    std::string progressText(const Prefs& prefs) const;
};

/// A row of the achievements window. Its child 0 is the claim button and child 2 the progress text.
class achi : public MenuBehaviour {
public:
    explicit achi(int number = 1) : achinumber(number) {}

    int achinumber;
    Sprite done, cash; ///< The button's pictures when claimed and when claimable.

    /// Refreshes the row.
    void check();

    /// Pays the reward, if it is due.
    void take();

    bool isClaimable() const;

private:
    void show(std::string_view progress, const Sprite& picture, bool claimable);
};

} // namespace kickstand
