/*
 * Releases animals and cars once, pushes a moving target, and makes a knocked-over figure shed
 * pieces before it falls.
 */
#include "modes/props/traps.h"

#include "platform/physics/rigidbody.h"

namespace kickstand {

void sikalaan::hitnow() {
    // The exchange sets the flag and returns its old value, so later hits spawn nothing.
    if (!std::exchange(hitted, true))
        instantiate(pigsss, {find("pigplace").position(), find("Canvas").rotation()}).setName("pigs");
}

void tunneliin::hitnow() {
    if (!std::exchange(hitted, true))
        instantiate(autot, {find("carplace").position(), find("Canvas").rotation()}).setName("cars");
}

void liikkuvakohde::start() {
    mybody = object().get<Rigidbody>();
}

void liikkuvakohde::fixedUpdate() {
    constexpr float kMargin = 10;
    speed = 2 * length(mybody->velocity());
    // The speed is doubled, so with maxspeed at 40 the push ends once the body itself does 15 m/s.
    if (speed < maxspeed - kMargin)
        mybody->addRelativeForce(object().right() * (vaarasuunta ? acceleration : -acceleration));
}

Operations polkijarigidbody::operations() const {
    static constexpr Operation table[] = {operation<&polkijarigidbody::findparts>("findparts")};
    return table;
}

void polkijarigidbody::start() {
    constexpr int kLoosePieces = 3;
    // Each piece that leaves moves the next one down to index 2, so one index takes the former
    // children 2, 3 and 4. Without a parent they are not destroyed along with the figure.
    for (int piece = 0; piece < kLoosePieces; ++piece)
        object().child(2).setParent({});
    send("findparts");
}

Sequence polkijarigidbody::findparts() {
    co_await wait(0.2f);
    const Object trunk = object().child(0).child(1);
    for (Object part : {trunk, trunk.child(0), trunk.child(0).child(0), trunk.child(1),
                        trunk.child(1).child(0), trunk.child(2)})
        part.get<Rigidbody>().setUseGravity(true);
}

} // namespace kickstand
