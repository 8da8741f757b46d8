#include "content/worlds/course/course_plan.h"

#include "content/worlds/kit/palette.h"
#include "platform/core/random.h"

#include <algorithm>

namespace kickstand::course {
namespace {

constexpr int kRounds = 4;
constexpr int kLastRound = kRounds - 1; ///< Every block is lava.

constexpr float kLeadIn =
    16; ///< Straight on from the start pad, so that a wheelie can rise before the blocks.
constexpr float kLeadOut = 14; ///< Straight and level into the finish pad.
constexpr float kSteepestHeading =
    68;                              ///< Degrees either side of +x, so that the course never crosses itself.
constexpr float kFarthestAside = 90; ///< Metres of z, inside the quarry.
constexpr float kLowest = 1.4f, kHighest = 7;

/// Paint for the decks, each with a bolder edge, that stand out against the water and the rock.
constexpr std::pair<Color, Color> kColours[] = {
    {Color::hex(0xf7c85e), palette::signalRed},   {Color::hex(0xef8e70), Color::hex(0x3b3f8f)},
    {Color::hex(0x9ccf6e), Color::hex(0x2e6b3a)}, {Color::hex(0xb49ae8), Color::hex(0x5a2aa0)},
    {Color::hex(0xf2e6cc), palette::signalBlue},
};

/// 0 for the first layout, 1 for the last.
float hardness(int number) {
    return float(number) / float(kLayoutCount - 1);
}

Path controlPoints(int number, Random& random) {
    const float hard = hardness(number);
    const int legs = 4 + number / 3;
    const float sharpest = lerp(12, 24, hard), steepest = lerp(0.02f, 0.08f, hard);

    Vec3 at{kPadEnd, kDeckHeight, 0};
    Path points{at};
    at.x += kLeadIn;
    points.push_back(at);
    float heading = 0; // degrees from +x, positive towards +z
    for (int leg = 0; leg < legs; ++leg) {
        float wanted = heading + random.real(-sharpest, sharpest);
        if (std::abs(at.z) > kFarthestAside / 2 && (wanted > 0) == (at.z > 0))
            wanted = -wanted; // back towards the middle
        heading =
            clamp(clamp(wanted, heading - sharpest, heading + sharpest), -kSteepestHeading, kSteepestHeading);
        const float length = random.real(26, 38);
        const float angle = radians(heading);
        at += Vec3(std::cos(angle), 0, std::sin(angle)) * length;
        at.y = clamp(at.y + random.real(-1, 1) * steepest * length, kLowest, lerp(3, kHighest, hard));
        points.push_back(at);
    }
    // Level, and heading the way the last leg went.
    const Vec3 last = points.back(), before = points[points.size() - 2];
    const Vec3 onwards = normalized(Vec3(last.x - before.x, 0, last.z - before.z));
    points.push_back(last + onwards * kLeadOut);
    points.push_back(last + onwards * (2 * kLeadOut));
    return points;
}

std::vector<Piece> cutIntoPieces(const CentreLine& line, int number, Random& random) {
    const float hard = hardness(number);
    std::vector<Piece> pieces;
    for (float from = 0; from < line.length() - 1;) {
        float to = std::min(from + random.real(12, 22), line.length());
        if (line.length() - to < 8)
            to = line.length();
        const bool isPlank = number >= 6 && random.chance(lerp(0.15f, 0.35f, hard));
        const float width =
            isPlank ? lerp(4.6f, 3.4f, hard) : lerp(9.5f, 5.5f, hard) + random.real(-0.8f, 0.8f);
        pieces.push_back({from, to, width});
        from = to;
    }

    // The first blocks to burn are spread along the course, and never the first or the last piece.
    const int count = int(pieces.size());
    for (int block = 1; block <= kBlockCount; ++block)
        pieces[std::clamp(block * count / (kBlockCount + 1), 1, count - 2)].block = block;
    return pieces;
}

} // namespace

Layout layout(int number) {
    Random random(7919 * std::uint64_t(number + 1));
    Layout course{.line = CentreLine::through(controlPoints(number, random))};
    course.line = course.line.part(0, course.line.length() - kLeadOut); // the rest only kept it straight
    course.pieces = cutIntoPieces(course.line, number, random);
    std::tie(course.deck, course.edge) = kColours[number % std::size(kColours)];
    return course;
}

int layoutOfLevel(int level) {
    return level % kLayoutCount;
}

bool isLava(const Piece& piece, int level) {
    const int round = level / kLayoutCount;
    return round >= kLastRound || (piece.block != 0 && piece.block <= round * 2);
}

Station finishPad(const Layout& layout) {
    return layout.line.at(layout.line.length());
}

RouteSettings route(const Layout& layout, int level) {
    constexpr float kWheelieRise = 18; ///< Metres before lava where the front wheel goes up.
    constexpr float kSpacing = 3;
    constexpr float kTopSpeed = 75;
    std::vector<std::pair<float, float>> lava; // stretches of the line
    for (const Piece& piece : layout.pieces)
        if (isLava(piece, level))
            lava.emplace_back(piece.from - kWheelieRise, piece.to + 1);
    const auto wheelieAt = [&](float along) {
        return std::ranges::any_of(
            lava, [&](auto stretch) { return along + kSpacing > stretch.first && along < stretch.second; });
    };

    const auto point = [&](Vec3 position, float along) {
        return RoutePoint{.position = position, .speedLimit = kTopSpeed, .wheelie = wheelieAt(along)};
    };

    RouteSettings route;
    for (float x = kSpawnPoint.x; x < kPadEnd; x += kSpacing)
        route.points.push_back(point({x, kDeckHeight, 0}, x - kPadEnd));
    for (float along = 0; along < layout.line.length(); along += kSpacing)
        route.points.push_back(point(layout.line.at(along).position, along));
    const Station pad = finishPad(layout);
    for (float along : {0.0f, kFinishLineAt + 3, kFinishLength - 8})
        route.points.push_back({.position = pad.position + pad.forward * along, .speedLimit = 40});
    return route;
}

} // namespace kickstand::course
