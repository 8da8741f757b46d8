#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace kickstand {

/// Sets the listener's volume to what the player chose: 0 while the game is muted, and otherwise 1. Whatever
/// ends a pause calls this, so that a muted game stays muted.
void restoreListenerVolume(World& world);

/// The scene's player of short effects, on "sound1" beside an audio source. ("Soita" is "play".) An effect
/// cuts off what was sounding, unless its comment says otherwise.
class sound1 : public Behaviour {
public:
    ClipPtr startsound;
    ClipPtr idlesound;
    ClipPtr record, record2, record3, record4; ///< Fanfares.
    ClipPtr blowoff;
    ClipPtr rengasalas;    ///< A wheel comes down.
    ClipPtr suttaa;        ///< A tyre spins.
    ClipPtr moottoriminus; ///< A part is lowered by a level.
    ClipPtr cash;
    ClipPtr licenceplate, licenceplate2; ///< The plate scrapes the road.
    ClipPtr explosion;
    ClipPtr tail;
    ClipPtr spray;
    ClipPtr buttonpush;
    ClipPtr kissa1, kissa2;                   ///< Cats.
    ClipPtr possu1, possu2;                   ///< Pigs.
    ClipPtr kamera;                           ///< A camera's shutter.
    ClipPtr kaasu2t, kaasu4t, kaasusuperbike; ///< A blip of the throttle: two-stroke, four-stroke, superbike.
    ClipPtr carhorn;

    void awake() override;
    void start() override;

    void soitabuttonpush() { playAlone(buttonpush); }
    void soitaosto() { playAlone(cash); }             ///< A purchase.
    void soitaalennus() { playAlone(moottoriminus); } ///< A lowering.
    void soitaspray() { playAlone(spray); }
    void soitaennatys();                        ///< A record: one of the fanfares.
    void soitapauke() { playAlone(explosion); } ///< A backfire.
    void soitatail() { playAlone(tail); }
    void soitakamera() { playAlone(kamera); }
    void soitarengas() { playAlone(rengasalas); } ///< A tyre.
    void soitablowoff();
    void soita2tkaasua() { playAlone(kaasu2t); }
    void soita4tkaasua() { playAlone(kaasu4t); }
    void soitasuperbikekaasua() { playAlone(kaasusuperbike); }

    // These are skipped while anything is sounding.
    void soitahorn() { playIfQuiet(carhorn); }
    void soitalicence() { playIfQuiet(licenceplate); }
    void soitalicence2() { playIfQuiet(licenceplate2); }

    // These sound over what is playing.
    void soitapaukku() { source().playOneShot(explosion); } ///< A bang.
    void soitakissa() { addEither(kissa1, kissa2); }
    void soitapossu() { addEither(possu1, possu2); }

    // These loop the source's own clip.
    void soitakumenpoltto();  ///< Starts a burnout.
    void lopetakumenpoltto(); ///< Ends it.
    Sequence idlesounds();

private:
    AudioSource& source() const { return object().get<AudioSource>(); }

    void playAlone(const ClipPtr& clip);
    void playIfQuiet(const ClipPtr& clip);
    void playOver(const ClipPtr& clip);
    void addEither(const ClipPtr& first, const ClipPtr& second);
    void loopOwnClip();
};

/// Plays the sound of fire on the audio source beside it.
class sound5 : public Behaviour {
public:
    ClipPtr fire;

    void soitafire() { object().get<AudioSource>().playOneShot(fire); }
};

} // namespace kickstand
