// What each numbered challenge asks, worked out from its number alone. Each page of fifty has an idea of
// its own, and the challenges of a page grow harder down the list; the later pages are sized for the
// bikes that their coins can buy.
#pragma once

#include "platform/core/math.h"

#include <string_view>
#include <vector>

namespace kickstand {

enum class ChallengeIdea {
    Sprint,   ///< Get to the flag.
    Wheelie,  ///< Cross strips of lava on the back wheel.
    Slalom,   ///< Weave through gaps in the barriers.
    Jumps,    ///< Fly over pits of lava.
    StopBox,  ///< Stop inside a box at the end of a dash.
    Hairpins, ///< A walled road that bends back and forth.
    Finale,   ///< A little of everything, ending in the box.
};

inline constexpr int kChallengeIdeaCount = 7;

/// A length of the course that is lava.
struct LavaStrip {
    float from = 0, to = 0; ///< Metres along the course.
};

/// A barrier across the player's half of the road, with a gap in it.
struct Chicane {
    float along = 0;
    float across = 0; ///< The middle of the gap, from the road's middle.
};

struct ChallengePlan {
    int number = 1;
    ChallengeIdea idea = ChallengeIdea::Sprint;
    float difficulty = 0; ///< 0 to 1 down the page.

    /// The course's middle on the map, from the start line, and the radius of its bends.
    std::vector<Vec3> corners;
    float bendRadius = 0;

    float flag = 0; ///< Metres along the course to the goal; with a box, its middle.
    float box = 0;  ///< The length of the box to stop in, if there is one.
    std::vector<LavaStrip> lava;
    std::vector<float> kickers; ///< The lip of each ramp.
    float gap = 0;              ///< The pit of lava after each lip.
    std::vector<Chicane> chicanes;
    float chicaneGap = 0;

    float rivalTime = 18; ///< When the rival reaches the flag.

    /// How far right of the road's middle the player rides there; the rival keeps as far to the left.
    float lineAt(float along) const;
    bool needsWheelie(float along) const;
};

/// The measures that every course shares.
namespace course {
inline constexpr float kLane = 3;       ///< From the road's middle to each rider's lane.
inline constexpr float kRoadWidth = 14; ///< Each rider has a half.
inline constexpr float kRunOff = 90;    ///< Road past the flag.
inline constexpr float kKickerRun = 8;  ///< Up to the lip.
inline constexpr float kKickerHeight = 1.4f;
inline constexpr float kWheelieLeadIn = 30; ///< Metres before the lava at which the front wheel comes up.
} // namespace course

ChallengePlan planChallenge(int number);

int challengePage(int number); ///< 0 to 6.
std::string_view challengeTitle(ChallengeIdea idea);
std::string_view challengeHint(ChallengeIdea idea);

/// How the opponent of a challenge looks.
struct OpponentLooks {
    int model = 1;
    int color = 0;
    int rims = 0, exhaust = 0, chassis = 0, nitro = 0;
    bool turbo = false;
};

OpponentLooks opponentLooks(int number);

} // namespace kickstand
