/*
 * Turns a challenge's number into the measures of its course. planChallenge clamps the number,
 * splits it into a page and a difficulty from 0 to 1, and lets that page's plan function set the
 * flag and the obstacles. A plan left without corners then gets a straight road to suit its flag.
 * Scene code asks the finished plan where a rider steers and where the front wheel is up. Nothing
 * here is random or stored, so a number gives the same course and opponent each time.
 */
#include "content/worlds/challenges/challenge_plan.h"

#include "shared/scenes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kickstand {
namespace {

constexpr int kPerPage = 50;

// Rounds to the nearest whole step. With most = 3, the first extra comes at the tenth challenge of
// a page, where 9/49 * 3 = 0.55.
int steps(float difficulty, int most) {
    return int(std::lround(difficulty * float(most)));
}

std::vector<Vec3> straight(float length) {
    return {Vec3(0, 0, 0), Vec3(length, 0, 0)};
}

/// Strips of lava spread evenly between two distances.
std::vector<LavaStrip> lavaStrips(int count, float length, float from, float to) {
    std::vector<LavaStrip> strips;
    // The last strip starts one spacing before the end. At full difficulty the wheelie page
    // spreads 4 strips from 60 to 195, so they start at 60, 93.75, 127.5 and 161.25.
    const float spacing = (to - from) / float(count);
    for (int strip = 0; strip < count; ++strip) {
        const float start = from + spacing * float(strip);
        strips.push_back({start, start + length});
    }
    return strips;
}

/// Gaps that swap from one side of the player's half to the other.
std::vector<Chicane> chicanes(int count, float from, float spacing, float swing) {
    std::vector<Chicane> list;
    list.reserve(std::size_t(std::max(count, 0)));
    for (int index = 0; index < count; ++index)
        list.push_back({from + spacing * float(index), course::kLane + (index % 2 ? swing : -swing)});
    return list;
}

void planSprint(ChallengePlan& plan, float d) {
    plan.flag = 150 + 150 * d;
}

void planWheelie(ChallengePlan& plan, float d) {
    plan.flag = 150 + 70 * d;
    plan.lava = lavaStrips(1 + steps(d, 3), 5 + 7 * d, 60, plan.flag - 25);
}

void planSlalom(ChallengePlan& plan, float d) {
    const int count = 4 + steps(d, 6);
    const float spacing = 28 - 6 * d;
    plan.chicanes = chicanes(count, 70, spacing, 1.6f);
    plan.chicaneGap = 4.6f - 1.8f * d;
    // back() needs at least one gap, which the fixed 4 in the count ensures. At difficulty 0 the
    // gaps lie at 70, 98, 126 and 154, which puts the flag at 204.
    plan.flag = plan.chicanes.back().along + 50;
}

void planJumps(ChallengePlan& plan, float d) {
    const int count = 1 + steps(d, 2);
    plan.gap = 5 + 9 * d;
    // Pit and landing ramp take at most 14 + 8 m after a lip, so 50 m of road remain before the
    // next 8 m ramp begins.
    for (int kicker = 0; kicker < count; ++kicker)
        plan.kickers.push_back(80 + 80 * float(kicker));
    plan.flag = plan.kickers.back() + plan.gap + 60;
}

void planStopBox(ChallengePlan& plan, float d) {
    plan.flag = 220 + 160 * d;
    plan.box = 14 - 8 * d;
}

void planHairpins(ChallengePlan& plan, float d) {
    constexpr float kFirstLeg = 60;
    const float kLeg = 50 + 10 * d;
    const int legs = 3;
    const float swing = radians(20 + 16 * d); // each way from the start's heading, so a bend turns twice it
    plan.bendRadius = 36 - 10 * d;
    Vec3 at(kFirstLeg, 0, 0);
    plan.corners = {Vec3(0, 0, 0), at};
    for (int leg = 0; leg < legs; ++leg) {
        const float heading = leg % 2 ? -swing : swing;
        // The run-off lengthens the last leg alone, so the flag below can be counted in plain
        // legs.
        at +=
            Vec3(std::cos(heading), 0, std::sin(heading)) * (leg + 1 == legs ? kLeg + course::kRunOff : kLeg);
        plan.corners.push_back(at);
    }
    plan.flag = kFirstLeg + kLeg * float(legs) - 20;
}

void planFinale(ChallengePlan& plan, float d) {
    plan.lava = {{70, 78 + 4 * d}};
    plan.chicanes = chicanes(3, 140, 24, 1.4f);
    plan.chicaneGap = 4.4f - 1.2f * d;
    plan.gap = 6 + 6 * d;
    plan.kickers = {250};
    plan.flag = 340 + 60 * d;
    plan.box = 13 - 4 * d;
}

} // namespace

int challengePage(int number) {
    return std::clamp((number - 1) / kPerPage, 0, kChallengeIdeaCount - 1);
}

ChallengePlan planChallenge(int number) {
    number = std::clamp(number, int(RideSelector::FirstChallenge), int(RideSelector::LastChallenge));
    // Dividing by 49 rather than 50 makes the last challenge of a page reach exactly 1. Number 51
    // starts the second page at 0 again.
    ChallengePlan plan{.number = number,
                       .idea = ChallengeIdea(challengePage(number)),
                       .difficulty = float((number - 1) % kPerPage) / float(kPerPage - 1)};
    const float d = plan.difficulty;
    switch (plan.idea) {
    case ChallengeIdea::Sprint: planSprint(plan, d); break;
    case ChallengeIdea::Wheelie: planWheelie(plan, d); break;
    case ChallengeIdea::Slalom: planSlalom(plan, d); break;
    case ChallengeIdea::Jumps: planJumps(plan, d); break;
    case ChallengeIdea::StopBox: planStopBox(plan, d); break;
    case ChallengeIdea::Hairpins: planHairpins(plan, d); break;
    case ChallengeIdea::Finale: planFinale(plan, d); break;
    }
    // Has to follow the switch, as it needs the final flag and box. Without a box that term is 0,
    // so a 150 m sprint gets 240 m of road.
    if (plan.corners.empty())
        plan.corners = straight(plan.flag + plan.box / 2 + course::kRunOff);
    plan.rivalTime = 18.5f - 2.5f * d;
    return plan;
}

float ChallengePlan::lineAt(float along) const {
    constexpr float kApproach = 14; // metres in which the line moves over to a gap
    float line = course::kLane;
    for (const Chicane& chicane : chicanes) {
        const float off = std::abs(along - chicane.along);
        if (off < kApproach) {
            const float share = 1 - off / kApproach;
            // The factor 1.6 holds the line fully on the gap within 5.25 m of it and leaves 8.75 m
            // for moving over. Shifts of neighbouring gaps add up, so gaps must stay more than
            // 19.25 m apart for the line to meet the middle of each; the tightest slalom has 22.
            line += (chicane.across - course::kLane) * std::min(1.0f, share * 1.6f);
        }
    }
    return line;
}

bool ChallengePlan::needsWheelie(float along) const {
    // Strips closer together than the lead-in merge into one long wheelie. At full difficulty the
    // first strip counts until 74 m, while the second already counts from 63.75 m.
    return std::ranges::any_of(lava, [&](const LavaStrip& strip) {
        return along > strip.from - course::kWheelieLeadIn && along < strip.to + 2;
    });
}

std::string_view challengeTitle(ChallengeIdea idea) {
    constexpr std::array<std::string_view, kChallengeIdeaCount> kTitles = {
        "Sprint", "Lava wheelie", "Slalom", "Lava jumps", "Stop in the box", "Hairpins", "Grand tour"};
    return kTitles[std::size_t(idea)];
}

std::string_view challengeHint(ChallengeIdea idea) {
    constexpr std::array<std::string_view, kChallengeIdeaCount> kHints = {
        "Reach the flag before the clock runs out.\nYour rival shows the pace.",
        "Lava burns a front wheel: cross every strip\nwith it in the air, and reach the flag.",
        "Weave through the gaps in the barriers.\nHit one fast and you are off.",
        "Fly the pits of lava off the ramps,\nand reach the flag in time.",
        "Flat out, then brake: stop the bike\ninside the box before the clock runs out.",
        "A walled road that bends back and forth.\nBrake before each bend.",
        "Wheelie, slalom and jump,\nthen stop inside the box.",
    };
    return kHints[std::size_t(idea)];
}

OpponentLooks opponentLooks(int number) {
    // Road bikes, about in the order that a player can buy them.
    constexpr std::array kModels = {1,  0,  2,  3,  11, 4,  12, 5,  7,  8,  14, 15,
                                    18, 20, 17, 16, 25, 19, 21, 22, 24, 23, 28};
    const int page = challengePage(number);
    const int within = (number - 1) % kPerPage;
    // Spreads the models evenly over the whole range of numbers. Each third challenge of a page
    // rides one model further on, and the min keeps that step inside the list at its end.
    const auto tier = std::size_t((number - 1) * int(kModels.size()) / RideSelector::LastChallenge);
    return {.model = kModels[std::min(tier + std::size_t(within % 3 == 2), kModels.size() - 1)],
            .color = number % 8,
            .rims = 1 + (number + page) % 5,
            .exhaust = 1 + (number * 3) % 5,
            .chassis = 1 + (number * 7 + page) % 5,
            .nitro = within > 20 ? 2 + number % 4 : 0,
            .turbo = page >= 3 && number % 3 == 0};
}

} // namespace kickstand
