// The challenge course: a line of blocks over the water of a flooded quarry, laid out in one of 25 ways. The
// levels go round the layouts four times, and a bike turns more of the blocks to lava each time round.
#pragma once

#include "content/wiring/ride/autopilot.h"
#include "content/worlds/kit/centre_line.h"
#include "platform/core/color.h"

namespace kickstand::course {

inline constexpr int kLayoutCount = 25;
inline constexpr int kBlockCount = 4; ///< The blocks "palikka1" to "palikka4", which turn to lava first.

/// The start pad is the scene's, and is never lava. Its deck lies at this height, around x = 0.
inline constexpr float kDeckHeight = 2;
inline constexpr float kPadStart = -26, kPadEnd = 20, kPadWidth = 11;
inline constexpr Vec3 kSpawnPoint{-16, kDeckHeight + 0.05f, 0};

inline constexpr float kFinishLength = 30, kFinishWidth = 12;
inline constexpr float kFinishLineAt = 7; ///< Metres into the finish pad.

/// One block of the course.
struct Piece {
    float from = 0, to = 0; ///< Metres along the course's line.
    float width = 8;
    int block =
        0; ///< 1 to 4 for "palikka1" to "palikka4"; 0 for a block that is only lava on the last round.
};

struct Layout {
    CentreLine line; ///< From the end of the start pad to the finish pad.
    std::vector<Piece> pieces;
    Color deck, edge; ///< The paint of the blocks, and of their edges.
};

/// The same layout every time: its blocks get narrower and its line twistier and hillier as `number` rises.
Layout layout(int number);

/// The layout of a level, from 0 to 99.
int layoutOfLevel(int level);

/// Whether the blocks of this level that turn to lava include `piece`.
bool isLava(const Piece& piece, int level);

/// From the spawn point to a stop past the finish line, with a wheelie over every block that may be lava.
RouteSettings route(const Layout& layout, int level);

/// Where the finish pad begins, facing along the course.
Station finishPad(const Layout& layout);

} // namespace kickstand::course
