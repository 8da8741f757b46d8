/*
 * Holds the table of hard points from which the other shape code places its parts. layoutOf()
 * picks one builder per body style, and a builder either lists a full set of values or copies a
 * related layout and overrides some of them. A change to a base therefore reaches everything built
 * on it: streetfighter() feeds retro(), cafe(), sport() and tourer(), and bobber() feeds
 * chopper(), bagger() and trike(). Points are absolute, so moving one does not carry its
 * neighbours along; only what BikeLayout's methods derive follows by itself.
 */
#include "content/models/bike/shapes/layout.h"

namespace kickstand {
namespace {

// Designated initializers must keep the order in which BikeLayout declares its fields. Anything
// left out takes the struct's default, here the low exhaust route and a single silencer.
BikeLayout scooter() {
    return {.wheelbase = 1.3f,
            .radius = 0.25f,
            .front = {0.155f, 0.115f},
            .rear = {0.155f, 0.125f},
            .travel = 0.05f,
            .rake = 24,
            .headHeight = 0.97f,
            .forkRadius = 0.017f,
            .grip = {0.29f, 1.03f, 0.25f},
            .dial = {-0.01f, 0.148f},
            .seat = {-0.27f, 0.8f},
            .pillion = {-0.6f, 0.82f},
            .peg = {0.13f, 0.3f, 0.1f},
            .crank = {-0.3f, 0.27f},
            .pivot = {-0.25f, 0.26f},
            .shockTop = {0.11f, 0.58f, -0.58f},
            .shockFoot = 1,
            .silencer = {0.17f, 0.23f, -0.48f},
            .outlet = {0.19f, 0.31f, -0.88f},
            .bottle = {0.05f, 0.5f, -0.01f}};
}

BikeLayout maxiScooter() {
    BikeLayout layout = scooter();
    layout.wheelbase = 1.42f;
    layout.radius = 0.265f;
    layout.front = {0.18f, 0.115f};
    layout.rear = {0.18f, 0.15f};
    layout.rake = 28;
    layout.headHeight = 0.9f;
    layout.grip = {0.29f, 0.96f, 0.22f};
    layout.seat = {-0.27f, 0.75f};
    layout.peg = {0.18f, 0.3f, 0.14f};
    // Silencer and outlet both move out by 0.02 to suit the wider rear tyre. When tyres or
    // silencers change, compare half the tyre's width with the silencer's x less 0.07, the largest
    // radius in silencerPieces().
    layout.silencer = {0.19f, 0.23f, -0.48f};
    layout.outlet = {0.21f, 0.37f, -0.92f};
    layout.bottle = {0.2f, 0.54f, -0.3f};
    return layout;
}

// The head is not stored but follows from these values. Rising 0.57 from axle to yoke at 24
// degrees gives a fork of about 0.62 and sets the head about 0.25 behind the front axle, at z
// 0.38.
BikeLayout stepThrough() {
    return {.wheelbase = 1.26f,
            .radius = 0.3f,
            .front = {0.232f, 0.07f},
            .rear = {0.228f, 0.078f},
            .travel = 0.06f,
            .rake = 24,
            .headHeight = 0.87f,
            .forkRadius = 0.017f,
            .grip = {0.29f, 1.04f, 0.23f},
            .dial = {0.06f, 0.075f},
            .seat = {-0.29f, 0.8f},
            .pillion = {-0.62f, 0.76f},
            .peg = {0.18f, 0.27f, -0.05f},
            .crank = {-0.04f, 0.31f},
            .pivot = {-0.2f, 0.33f},
            .shockTop = {0.1f, 0.66f, -0.5f},
            .shockFoot = 0.92f,
            .silencer = {0.14f, 0.19f, -0.25f},
            .outlet = {0.16f, 0.23f, -0.8f},
            .bottle = {0.13f, 0.55f, -0.33f}};
}

BikeLayout picnic() {
    return {.wheelbase = 1.08f,
            .radius = 0.24f,
            .front = {0.135f, 0.125f},
            .rear = {0.135f, 0.135f},
            .travel = 0.06f,
            .rake = 24,
            .headHeight = 0.74f,
            .forkRadius = 0.019f,
            .grip = {0.28f, 0.97f, 0.22f},
            .dial = {0.07f, 0.06f},
            .seat = {-0.28f, 0.72f},
            .pillion = {-0.55f, 0.7f},
            .peg = {0.18f, 0.24f, -0.06f},
            .crank = {-0.06f, 0.27f},
            .pivot = {-0.2f, 0.28f},
            .shockTop = {0.115f, 0.57f, -0.42f},
            .shockFoot = 0.9f,
            .silencer = {0.17f, 0.46f, -0.2f},
            .outlet = {0.19f, 0.52f, -0.64f},
            .route = ExhaustRoute::High,
            .bottle = {0.08f, 0.42f, 0.2f}};
}

BikeLayout motocross() {
    return {.wheelbase = 1.44f,
            .radius = 0.345f,
            .front = {0.265f, 0.085f},
            .rear = {0.24f, 0.115f},
            .travel = 0.14f,
            .rake = 26,
            .headHeight = 1.04f,
            .forkRadius = 0.025f,
            .grip = {0.35f, 1.14f, 0.3f},
            .dial = {0.055f, 0.06f},
            .seat = {-0.2f, 0.93f},
            .pillion = {-0.55f, 0.96f},
            .peg = {0.18f, 0.39f, -0.12f},
            .crank = {0.03f, 0.44f},
            .pivot = {-0.14f, 0.46f},
            .shockTop = {0, 0.8f, -0.2f},
            .shockFoot = 0.27f,
            .silencer = {0.135f, 0.71f, -0.47f},
            .outlet = {0.135f, 0.83f, -0.9f},
            .route = ExhaustRoute::High,
            .bottle = {0.15f, 0.6f, -0.3f}};
}

BikeLayout supermoto() {
    BikeLayout layout = motocross();
    // Smaller wheels lower both axles while the head stays at 1.04, so the derived fork grows from
    // about 0.77 to 0.81.
    layout.radius = 0.315f;
    layout.front = {0.228f, 0.12f};
    layout.rear = {0.225f, 0.155f};
    layout.travel = 0.11f;
    return layout;
}

// Travel is left at its default of 0.08, and the layouts copied from this one inherit that.
BikeLayout streetfighter() {
    return {.wheelbase = 1.42f,
            .radius = 0.31f,
            .front = {0.228f, 0.12f},
            .rear = {0.225f, 0.18f},
            .rake = 25,
            .headHeight = 0.93f,
            .forkRadius = 0.026f,
            .grip = {0.33f, 1.02f, 0.33f},
            .dial = {0.075f, 0.06f},
            .seat = {-0.27f, 0.82f},
            .pillion = {-0.62f, 0.93f},
            .peg = {0.19f, 0.36f, -0.25f},
            .crank = {0.02f, 0.35f},
            .pivot = {-0.19f, 0.41f},
            .shockTop = {0, 0.72f, -0.22f},
            .shockFoot = 0.3f,
            .silencer = {0.17f, 0.24f, -0.36f},
            .outlet = {0.22f, 0.42f, -0.7f},
            .bottle = {0.15f, 0.62f, -0.42f}};
}

BikeLayout retro() {
    BikeLayout layout = streetfighter();
    layout.radius = 0.32f;
    layout.front = {0.235f, 0.105f};
    layout.rear = {0.225f, 0.135f};
    layout.rake = 27;
    layout.forkRadius = 0.021f;
    layout.grip = {0.32f, 1.04f, 0.26f};
    layout.pillion = {-0.58f, 0.84f};
    layout.peg = {0.2f, 0.33f, -0.17f};
    layout.pivot = {-0.21f, 0.37f};
    // Moving the top out to 0.13 turns the single central shock into a pair. The foot goes back to
    // 0.9 of the swingarm with it, since shockBottom() takes its x from here.
    layout.shockTop = {0.13f, 0.71f, -0.53f};
    layout.shockFoot = 0.9f;
    layout.silencer = {0.19f, 0.22f, -0.36f};
    layout.outlet = {0.22f, 0.35f, -0.9f};
    layout.twinSilencers = true;
    layout.bottle = {0.17f, 0.56f, -0.33f};
    return layout;
}

BikeLayout cafe() {
    BikeLayout layout = retro();
    // Only grips and pegs differ from retro(): the hands go 0.12 lower and 0.08 forward, the feet
    // 0.04 higher and 0.11 back. Both have to match the seat, which is inherited.
    layout.grip = {0.28f, 0.92f, 0.34f};
    layout.peg = {0.19f, 0.37f, -0.28f};
    return layout;
}

BikeLayout sport() {
    BikeLayout layout = streetfighter();
    layout.rake = 24;
    layout.headHeight = 0.89f;
    layout.grip = {0.27f, 0.9f, 0.37f};
    layout.dial = {0.1f, 0.045f};
    layout.peg = {0.19f, 0.39f, -0.3f};
    layout.silencer = {0.18f, 0.3f, -0.44f};
    layout.outlet = {0.21f, 0.53f, -0.84f};
    return layout;
}

BikeLayout tourer() {
    BikeLayout layout = sport();
    layout.grip = {0.3f, 1.0f, 0.29f};
    layout.peg = {0.2f, 0.34f, -0.2f};
    layout.silencer = {0.18f, 0.23f, -0.42f};
    layout.outlet = {0.21f, 0.33f, -0.9f};
    // Both sides get a silencer, and the headers are mirrored too unless the engine is a V-twin.
    layout.twinSilencers = true;
    return layout;
}

BikeLayout bobber() {
    return {.wheelbase = 1.56f,
            .radius = 0.33f,
            .front = {0.215f, 0.135f},
            .rear = {0.215f, 0.16f},
            .travel = 0.05f,
            .rake = 31,
            .headHeight = 0.93f,
            .forkRadius = 0.023f,
            .grip = {0.35f, 1.03f, 0.2f},
            .dial = {0.03f, 0.09f},
            .seat = {-0.33f, 0.7f},
            .pillion = {-0.72f, 0.74f},
            .peg = {0.25f, 0.3f, 0.22f},
            .crank = {0.03f, 0.31f},
            .pivot = {-0.3f, 0.33f},
            .shockTop = {0.14f, 0.58f, -0.48f},
            .shockFoot = 0.82f,
            .silencer = {0.21f, 0.22f, -0.36f},
            .outlet = {0.22f, 0.24f, -0.95f},
            .bottle = {0.11f, 0.56f, 0.37f}};
}

BikeLayout chopper() {
    BikeLayout layout = bobber();
    layout.wheelbase = 1.74f;
    layout.front = {0.265f, 0.075f};
    layout.rear = {0.21f, 0.23f};
    // More rake pulls the head back, about 0.52 behind the axle against 0.36 for bobber(). The
    // longer wheelbase makes up only part of that. Grips do not follow the fork, so they are set
    // again below.
    layout.rake = 38;
    layout.headHeight = 0.99f;
    layout.forkRadius = 0.019f;
    layout.grip = {0.33f, 1.25f, 0.14f};
    layout.pillion = {-0.76f, 0.77f};
    layout.shockTop = {0.17f, 0.58f, -0.52f};
    layout.silencer = {0.24f, 0.25f, -0.45f};
    layout.outlet = {0.26f, 0.48f, -1.02f};
    return layout;
}

BikeLayout bagger() {
    BikeLayout layout = bobber();
    layout.wheelbase = 1.6f;
    layout.grip = {0.35f, 1.05f, 0.16f};
    layout.pillion = {-0.7f, 0.8f};
    layout.shockTop = {0.155f, 0.6f, -0.37f};
    layout.shockFoot = 0.3f;
    layout.silencer = {0.22f, 0.2f, -0.5f};
    layout.outlet = {0.23f, 0.21f, -1.14f};
    layout.twinSilencers = true;
    return layout;
}

BikeLayout trike() {
    BikeLayout layout = bagger();
    layout.rear = {0.215f, 0.22f};
    // A track above 0 also changes swingarmSpread(): it returns a fixed 0.11 instead of half the
    // tyre's width plus 0.05, which would be 0.16 here.
    layout.rearTrack = 0.98f;
    return layout;
}

BikeLayout quad() {
    return {.wheelbase = 1.3f,
            .radius = 0.28f,
            .front = {0.14f, 0.18f},
            .rear = {0.13f, 0.26f},
            .frontTrack = 0.94f,
            .rearTrack = 0.9f,
            .rake = 20,
            .headHeight = 0.95f,
            .forkRadius = 0.016f,
            .grip = {0.35f, 1.06f, 0.31f},
            .dial = {0.05f, 0.07f},
            .seat = {-0.22f, 0.83f},
            .pillion = {-0.56f, 0.84f},
            .peg = {0.27f, 0.33f, -0.08f},
            .crank = {0.02f, 0.35f},
            .pivot = {-0.2f, 0.35f},
            .shockTop = {0, 0.68f, -0.3f},
            .shockFoot = 0.55f,
            .silencer = {0.15f, 0.58f, -0.48f},
            .outlet = {0.15f, 0.63f, -0.92f},
            .route = ExhaustRoute::High,
            .bottle = {0.17f, 0.5f, -0.28f}};
}

} // namespace

Vec3 BikeLayout::shockBottom() const {
    // Walks along the swingarm from pivot to axle, then lifts the foot by 0.03. For
    // streetfighter(), 0.3 of the way from (-0.19, 0.41) to (-0.71, 0.31) is (-0.346, 0.38), so
    // the shock ends at y 0.41. Keeping the top's x holds it upright when seen from behind.
    const Vec3 foot = lerp(inSpace(pivot), rearAxle(), shockFoot);
    return {shockTop.x, foot.y + 0.03f, foot.z};
}

// The switch has no default, so compilers that check enum switches can point out a new style
// without a case.
BikeLayout layoutOf(BodyStyle style) {
    switch (style) {
    case BodyStyle::ClassicScooter:
    case BodyStyle::SportScooter: return scooter();
    case BodyStyle::MaxiScooter: return maxiScooter();
    case BodyStyle::StepThrough: return stepThrough();
    case BodyStyle::Picnic: return picnic();
    case BodyStyle::Supermoto: return supermoto();
    case BodyStyle::Motocross: return motocross();
    case BodyStyle::Streetfighter: return streetfighter();
    case BodyStyle::Retro: return retro();
    case BodyStyle::Cafe: return cafe();
    case BodyStyle::Sport: return sport();
    case BodyStyle::Tourer: return tourer();
    case BodyStyle::Bobber: return bobber();
    case BodyStyle::Chopper: return chopper();
    case BodyStyle::Bagger: return bagger();
    case BodyStyle::Trike: return trike();
    case BodyStyle::Quad: return quad();
    }
    // Reached only by a value that matches no case; it yields BikeLayout's plain defaults.
    return {};
}

} // namespace kickstand
