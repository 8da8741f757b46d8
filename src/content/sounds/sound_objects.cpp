/*
 * Builds the scene objects that make sound: the general player, the music, the turbo whistle and
 * the set that hangs under each bike. Each function takes its clips from the assets, puts them
 * into audio sources and, where needed, adds the behaviour that works with the source on the same
 * object. The loops for the engine and the turbo start at volume 0, so they are not heard until
 * something else raises them.
 */
#include "content/sounds/sound_objects.h"

#include "content/sounds/effects.h"
#include "content/sounds/tunes.h"
#include "platform/core/scene.h"
#include "platform/world.h"
#include "riding/sound/music.h"
#include "riding/sound/sound_player.h"
#include "riding/sound/turbo_sound.h"

namespace kickstand {

namespace {

constexpr float kMusicVolume = 0.4f;

// Pairs each clip field of the player with its effect, by pointer to member, so that
// `addSoundPlayer` can fill them in one loop. A field missing from here keeps its initial value
// unless that function sets it by hand, as it does for the engine clips.
constexpr std::pair<ClipPtr sound1::*, Effect> kPlayerEffects[] = {
    {&sound1::record, Effect::FanfareCall},
    {&sound1::record2, Effect::FanfareSteps},
    {&sound1::record3, Effect::FanfareChord},
    {&sound1::record4, Effect::FanfareRising},
    {&sound1::blowoff, Effect::BlowOff},
    {&sound1::rengasalas, Effect::Landing},
    {&sound1::suttaa, Effect::SkidStreet},
    {&sound1::moottoriminus, Effect::Downgrade},
    {&sound1::cash, Effect::Cash},
    {&sound1::licenceplate, Effect::PlateClatter},
    {&sound1::licenceplate2, Effect::PlateScrape},
    {&sound1::explosion, Effect::Backfire},
    {&sound1::tail, Effect::TailLight},
    {&sound1::spray, Effect::Spray},
    {&sound1::buttonpush, Effect::Button},
    {&sound1::kissa1, Effect::Meow},
    {&sound1::kissa2, Effect::ShortMeow},
    {&sound1::possu1, Effect::Grunt},
    {&sound1::possu2, Effect::Squeal},
    {&sound1::kamera, Effect::Shutter},
    {&sound1::carhorn, Effect::Horn},
};

/// Unlike a source that plays on waking, it does not start the engine again when a pause ends.
class Starter : public Behaviour {
    // Needs an `AudioSource` on the same object, which `addSound` adds beforehand.
    void start() override { object().get<AudioSource>().play(); }
};

} // namespace

Object addSoundPlayer(Scene& scene, std::string_view name) {
    Assets& assets = scene.world().assets();
    const Object object = scene.create(name);
    object.add<AudioSource>(AudioSourceSettings{.clip = effectClip(assets, Effect::SkidStreet)});
    sound1& player = object.add<sound1>();
    for (const auto& [field, effect] : kPlayerEffects)
        player.*field = effectClip(assets, effect);
    // The calls leave out the top pitch and so share its default. Idle and blip sound the same for
    // any top pitch, which is just part of their key; only `low` and `high` are made to suit it.
    player.idlesound = engineClips(assets, EngineVoice::Moped).idle;
    player.kaasu2t = engineClips(assets, EngineVoice::Moped).blip;
    player.kaasu4t = engineClips(assets, EngineVoice::Thumper).blip;
    player.kaasusuperbike = engineClips(assets, EngineVoice::Four).blip;
    if (name == "sound1") // a second player would only double it
        player.startsound = effectClip(assets, Effect::Kickstand);
    return object;
}

Object addMusic(Scene& scene) {
    Assets& assets = scene.world().assets();
    const Object object = scene.create("music");
    // Goes both to the source and to `musa1`, so the source holds the first tune from the outset.
    const ClipPtr first = tuneClip(assets, Tune::SummerEvening);
    object.add<AudioSource>(AudioSourceSettings{.clip = first, .loop = true, .volume = kMusicVolume});
    musat& music = object.add<musat>();
    music.musa1 = first;
    music.musa2 = tuneClip(assets, Tune::RingRoad);
    music.musa3 = tuneClip(assets, Tune::Workshop);
    return object;
}

Object addTurboSound(Scene& scene) {
    const Object object = scene.create("sound4");
    const ClipPtr whistle = effectClip(scene.world().assets(), Effect::Turbo);
    object.add<AudioSource>(AudioSourceSettings{.clip = whistle, .loop = true, .volume = 0});
    object.add<turbosound>();
    return object;
}

// `topPitch` must be above zero and be the pitch that the bike reaches at top revs, since `low`
// and `high` are made for it. A thumper tops out at 8400 rpm, so with 2.1 `high` is made at 4000
// rpm and `low` at 2000; played at 2.1, `high` is back at 8400.
Object addBikeSounds(Object bike, EngineVoice voice, float topPitch) {
    Assets& assets = bike.world().assets();
    const EngineClips engine = engineClips(assets, voice, topPitch);
    const Object sounds = bike.addChild("Sounds");
    // The loops all run from waking on, silent, so blending them is a matter of volume and pitch,
    // with no source to start.
    const auto addLoop = [&](std::string_view name, const ClipPtr& clip) {
        sounds.addChild(name).add<AudioSource>(
            AudioSourceSettings{.clip = clip, .loop = true, .playOnWake = true, .volume = 0});
    };
    // Returns the new object so that a behaviour can be added beside the source, as for
    // "StartSound"; the other calls ignore it.
    const auto addSound = [&](std::string_view name, const ClipPtr& clip) {
        return sounds.addChild(name).add<AudioSource>(AudioSourceSettings{.clip = clip}).object();
    };
    addLoop("Idle", engine.idle);
    addLoop("Low", engine.low);
    addLoop("High", engine.high);
    addSound("NitroSound", effectClip(assets, Effect::Nitro));
    addSound("LowCrashSound", effectClip(assets, Effect::Bump));
    addSound("SwitchhGear", effectClip(assets, Effect::GearChange));
    addSound("CrashSound", effectClip(assets, Effect::Crash));
    addSound("StartSound", engine.start).add<Starter>();
    return sounds;
}

} // namespace kickstand
