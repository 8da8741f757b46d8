// A bike's tree of objects. The root stands on the ground midway between the wheels and faces +z.
// [a-b] are the child indices of a holder's variants, of which one is active; (tag) is a tag.
//
//  root
//  |- Effects                      empty; the pause switches it off
//  |- MainBody                     on the rear axle: wheelie and lean
//  |  `- MainBody2                 on the front axle: endo
//  |     |- Bodywork (tankki)      > main paint (body), second colour (body1), trim, lamps, badges
//  |     |- Frame (chassis), Engine, Pegs (tapit), Beacons [0-1] (police only)
//  |     |- Steer                  on the steering head, its y along the fork
//  |     |  |- righthand, lefthand, Cockpit (tankki), Dial > Needle
//  |     |  `- AxleFront           slides along the fork
//  |     |     |- WheelFront       spins > Tyres [0-4], etukumi [1-5], WheelFront1 [0-4],
//  |     |     |                           etujarrulevyparent [0-4]
//  |     |     |- etupumppuparent  [0-4] lower fork
//  |     |     `- Mudguard (lokari)
//  |     |- WheelBack              the rear axle, which moves between the two bodies
//  |     |  `- WheelBack           spins > Tyres [0-4], takakumi [0-4], WheelBack1 [1-5], Sprocket (ratas2)
//  |     |- chassisparent          on the swingarm's pivot; [0-4] rear brake level, and in each of those
//  |     |                         [0-2] swingarm stage (swingarm) > takarenkaanpaikka
//  |     |- putkenpaikka [0-4] exhaust stage, putkenpaikka1 [0-4] exhaust level, tuli
//  |     |- iskarinpaikka [0-4] shock level, nitronpaikka [0-4] nitro level, turbonpaikka [0-1] turbo level
//  |     |- Intake [0-4], takarauta [0-4] wheelie bar, turbo2 (factory turbos only)
//  |     |- rightleg, leftleg, kyytilaisenpaikka
//  |     `- TailLight              at the lamp's middle, on bikes whose lamp is bolted to the mudguard
//  |- cameraplace4
//  |- Shadow (varjo)
//  |- NameTag                      empty; the second physics behaviour hides it offline
//  `- takarengas1, takarengas2     only with two rear wheels
//
// A stage and a level of the same part never hide each other: the stage chooses the silencer or the spokes,
// and the level what is added to them. Each rim variant is Spokes (rim) and Hoop (vannekeha) > Ring (rim1).
// Whatever the paint stand takes has a mesh collider that is switched off.
#pragma once

#include "platform/core/object.h"

namespace kickstand {

struct BikeModel;

/// The objects and measures that others attach to. Points are in the root's space, with the bike at rest.
struct BikeRig {
    Object root;
    Object mainBody;
    Object mainBody2; ///< Carries the rider, the sounds and whatever else follows the whole bike.
    Object steer;
    Object axleFront, axleBack;
    Object wheelFront, wheelBack; ///< On the hubs; they turn about their own x.
    Object swingarm;              ///< "chassisparent", turning about its x.
    Object shock;                 ///< "iskarinpaikka", on the shock's upper eye with its z towards the lower.
    Object needle;                ///< Turns about its z; negative is clockwise to the rider.
    Object exhaustOutlet;         ///< "tuli", the flame's holder, with its z along the gases.
    Object tailLight;             ///< Absent where the lamp is part of the bodywork.
    Object shadow;

    /// In the middle of each grip and on top of each peg, with the bike's axes.
    Object leftHand, rightHand, leftFoot, rightFoot;

    /// "kyytilaisenpaikka". It faces the bike's left, since a passenger is turned a quarter to the right.
    Object passengerSeat;

    Vec3 seat; ///< The top of the saddle under the rider's hips.
    float wheelbase = 0;
    float wheelRadius = 0; ///< Of both wheels, and the height of both axles.
    float tyreWidth = 0;   ///< Of the rear tyre.
    float rearTrack = 0;   ///< Between the middles of two rear wheels; 0 with one.
    float frontTrack = 0;
    float travel = 0; ///< How far a wheel can hang below its rest and still look attached.
    float shockLength = 0;
};

/// Builds the stock model below `root`: objects and renderers, but no body and no behaviour.
BikeRig buildBike(Object root, const BikeModel& model);

} // namespace kickstand
