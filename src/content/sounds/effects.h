#pragma once

#include "platform/audio/clip.h"

namespace kickstand {

class Assets;

/// Every sound but engines and music. Only those marked as loops are meant to loop.
enum class Effect {
    // Menus and rewards.
    Button,
    Cash,
    Downgrade,
    Spray,
    Shutter,
    FanfareRising,
    FanfareCall,
    FanfareSteps,
    FanfareChord,

    // The bike.
    Kickstand,
    GearChange,
    Nitro,
    Turbo, ///< A loop.
    BlowOff,
    Backfire,
    Landing,
    Bump, ///< A knock that the rider survives.
    Crash,
    PlateClatter,
    PlateScrape,
    TailLight,

    // Tyres: a second or two of steady sound, to be started again whenever it ends.
    SkidStreet,
    SkidDirt,
    RollStreet,
    RollDirt,

    // The world.
    Horn,
    SirenWail, ///< A loop.
    SirenYelp, ///< A loop.
    Fire,
    Meow,
    ShortMeow,
    Grunt,
    Squeal,

    Count
};

ClipPtr effectClip(Assets& assets, Effect effect);

} // namespace kickstand
