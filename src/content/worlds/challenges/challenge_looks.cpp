/*
 * Each challenge page gets a look: sky, sun, road and ground colours, hills, plants and an accent,
 * gathered in one value. challengeLook() turns the page number into a call of one of the builders
 * above it, and two helpers serve those builders, one blending ground colours and one tinting
 * trees. Nothing is kept between calls, so a look and its plants are built anew each time. A field
 * that a builder leaves out takes the default from its struct, so changing a default there changes
 * several looks here. The initialisers have to stay in the order in which the structs declare
 * their fields.
 */
#include "content/worlds/challenges/challenge_looks.h"

#include "content/worlds/challenges/challenge_plan.h"
#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/terrain.h"
#include "content/worlds/tracks/tracks.h"
#include "platform/kit/texture_kit.h"

#include <algorithm>

namespace kickstand {
namespace {

// Noise up to 0.3 gives pure `from`, from 0.8 on pure `to`, and 0.55 an even mix, so both colours
// show as clear patches with soft edges. A larger scale stretches the patches: 34 on the snow, 16
// in the stadium.
Color mottled(Vec2 place, Color from, Color to, float scale) {
    return lerp(from, to, smoothStep(0.3f, 0.8f, fractalNoise(place / scale, 3, 7)));
}

/// Trees of one kind, recoloured for the season.
std::vector<Prop> recoloured(Prop (*kind)(int), Color leaves) {
    std::vector<Prop> plants;
    for (int variant = 0; variant < 3; ++variant) {
        Prop plant = kind(variant);
        // Only vertices with more green than red count as leaves, which leaves brown or grey bark
        // as it was. A quarter of the old colour stays in the mix, so light and dark leaves can
        // still be told apart: a channel of 0.4 blended towards 0.8 becomes 0.7.
        plant.body.paintBy([&](const Vertex& vertex) {
            const Color was = vertex.color.unpacked();
            return was.g > was.r ? lerp(was, leaves, 0.75f) : was;
        });
        // The distant model is painted in the leaf colour throughout, without the test for green.
        // It has to be done as well, or a tree would change its season with distance.
        plant.distant.paint(leaves);
        plants.push_back(std::move(plant));
    }
    return plants;
}

// The empty environment means the struct's defaults, and the sun's colour is left to its default
// too, so this look follows any change made to them.
ChallengeLook lakeside() { // a summer evening by the lake: the sprints
    return {.environment = {},
            .sunAngles = {18, 120, 0},
            .tarmac = palette::asphalt,
            .ground = meadowColor,
            .hills = 18,
            .plants = variantsOf({birch, birch, spruce}),
            .treeSpacing = 16,
            .accent = palette::signalOrange};
}

// The sun stands at 10 degrees, the lowest of all the looks, and the hills have the largest value,
// 34. The warm sun colour goes with the orange horizon and glow, so these are best changed
// together.
ChallengeLook quarry() { // a quarry at dusk, with the lava
    return {
        .environment = {.zenith = Color::hex(0x2a1c48),
                        .horizon = Color::hex(0xe0805a),
                        .sunGlow = Color::hex(0xff8a3c),
                        .sunDisc = 3,
                        .clouds = 10,
                        .cloudColor = Color::hex(0xd9786a),
                        .hillHeight = 8,
                        .hillColor = Color::hex(0x4a2c3a),
                        .fogStart = 0.3f,
                        .fogDensity = 0.5f,
                        .skyAmbient = Color::hex(0x9a7aa0),
                        .groundAmbient = Color::hex(0x8a5c50)},
        .sunAngles = {10, 100, 0},
        .sunColor = Color::hex(0xffb078),
        .tarmac = Color::hex(0x5a5556),
        .ground = [](Vec2 place) { return mottled(place, Color::hex(0x8c7466), Color::hex(0x5e4a48), 30); },
        .hills = 34,
        .plants = variantsOf({rock, rock, pine}),
        .treeSpacing = 18,
        .accent = palette::signalYellow};
}

// The opposite of the quarry: the highest sun, at 55 degrees, and the smallest hills value, 6. The
// ground blends two shared palette colours, so a change to the palette shows here too.
ChallengeLook seaside() { // a bright noon on the harbour's car park: the slaloms
    return {.environment = {.zenith = Color::hex(0x1f7fd8),
                            .horizon = Color::hex(0xcfe8f4),
                            .clouds = 6,
                            .hillHeight = 3,
                            .hillColor = Color::hex(0x6a8fb0),
                            .fogDensity = 0.5f,
                            .skyAmbient = Color::hex(0xa8c4e0)},
            .sunAngles = {55, 160, 0},
            .sunColor = Color::hex(0xfff6e4),
            .tarmac = Color::hex(0x6c7079),
            .ground = [](Vec2 place) { return mottled(place, palette::concrete, palette::gravel, 20); },
            .hills = 6,
            .plants = variantsOf({linden, linden, birch}),
            .treeSpacing = 22,
            .accent = palette::signalRed};
}

// No fog values or sun colour are given, so those come from the defaults. One of the two ground
// colours is the palette's sand, and the other is fixed here.
ChallengeLook sandPit() { // a hot afternoon in the sand pit: the jumps
    return {.environment = {.zenith = Color::hex(0x4a9ad0),
                            .horizon = Color::hex(0xf4e2b8),
                            .sunGlow = Color::hex(0xfff0c0),
                            .clouds = 4,
                            .hillHeight = 7,
                            .hillColor = Color::hex(0xb89a64),
                            .skyAmbient = Color::hex(0xb8b8c0),
                            .groundAmbient = Color::hex(0xb89c74)},
            .sunAngles = {42, 210, 0},
            .tarmac = Color::hex(0x85786a),
            .ground = [](Vec2 place) { return mottled(place, palette::sand, Color::hex(0xc9a86a), 25); },
            .hills = 26,
            .plants = variantsOf({pine, pine, rock}),
            .treeSpacing = 20,
            .accent = palette::signalBlue};
}

// The whole environment is a shared constant, so an edit to it reaches further than this page. The
// tree spacing is the default, as none is set.
ChallengeLook snowfield() { // a frosty morning on the fell: the stops
    return {
        .environment = kFrostyFells,
        .sunAngles = {20, 140, 0},
        .tarmac = Color::hex(0x5c6070),
        .ground = [](Vec2 place) { return mottled(place, Color::hex(0xf4f7fc), Color::hex(0xcddcf5), 34); },
        .hills = 30,
        .plants = recoloured(spruce, Color::hex(0xdfe8f0)),
        .accent = Color::hex(0x2f7dff)};
}

// The birches are tinted with the same orange mood as the ground. On a leaf whose green is 0.4,
// the target's 0.63 gives about 0.57.
ChallengeLook autumnWood() { // an autumn forest: the hairpins
    return {
        .environment = {.zenith = Color::hex(0x5d9fc4),
                        .horizon = Color::hex(0xf6e3c2),
                        .sunGlow = Color::hex(0xfff0c4),
                        .clouds = 7,
                        .hillHeight = 10,
                        .hillColor = Color::hex(0xa8764a),
                        .fogDensity = 0.62f,
                        .skyAmbient = Color::hex(0xadb2c0),
                        .groundAmbient = Color::hex(0xa8947c)},
        .sunAngles = {24, 60, 0},
        .tarmac = Color::hex(0x5e6068),
        .ground = [](Vec2 place) { return mottled(place, Color::hex(0xa8873e), Color::hex(0x6c7a38), 28); },
        .hills = 32,
        .plants = recoloured(birch, Color::hex(0xeea030)),
        .treeSpacing = 17,
        .accent = palette::signalYellow};
}

// A sun disc of 0 goes with the night sky, yet the light keeps a steep angle of 50 degrees and a
// pale blue colour, so the track is still lit from above.
ChallengeLook nightStadium() { // under the floodlights: the grand tour
    return {
        .environment = {.zenith = Color::hex(0x0c1030),
                        .horizon = Color::hex(0x3c3a6a),
                        .sunGlow = Color::hex(0x6a6aa0),
                        .sunDisc = 0,
                        .clouds = 5,
                        .cloudColor = Color::hex(0x4a4a7a),
                        .hillHeight = 4,
                        .hillColor = Color::hex(0x181a34),
                        .fogStart = 0.4f,
                        .fogDensity = 0.5f,
                        .skyAmbient = Color::hex(0x6c70a8),
                        .groundAmbient = Color::hex(0x505070)},
        .sunAngles = {50, 30, 0},
        .sunColor = Color::hex(0xd8e0ff),
        .tarmac = Color::hex(0x4a4c58),
        .ground = [](Vec2 place) { return mottled(place, Color::hex(0x3e6a3a), Color::hex(0x2c4c30), 16); },
        .hills = 8,
        .plants = variantsOf({spruce}),
        .treeSpacing = 16,
        .accent = Color::hex(0xff3ca0)};
}

} // namespace

ChallengeLook challengeLook(int page) {
    // The page is clamped first, so -1 gives the lakeside, and a page past the last idea gets the
    // same look as the last one. From 6 on, every page that is left falls to the stadium; a new
    // look needs its own case before that.
    switch (std::clamp(page, 0, kChallengeIdeaCount - 1)) {
    case 0: return lakeside();
    case 1: return quarry();
    case 2: return seaside();
    case 3: return sandPit();
    case 4: return snowfield();
    case 5: return autumnWood();
    default: return nightStadium();
    }
}

} // namespace kickstand
