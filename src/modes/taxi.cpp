/*
 * Runs a taxi fare from the stand to the goal, and the fall of a passenger who is touched. Alone,
 * otakyytiin seats a passenger and moves the goal to a random place, and viemaaliin later puts the
 * goal away. In the two room scenes the stand itself is the target, and the same call moves it to
 * another numbered place. The arrow follows whichever target applies.
 */
#include "modes/taxi.h"

#include "platform/core/scene.h"
#include "platform/physics2d/body2d.h"
#include "platform/rooms/network_view.h"
#include "riding/sound/sound_player.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

constexpr Vec3 kSeatedAngles{-25, 90, 0};
constexpr Vec3 kOutOfReach{-9990, -9990, -9990};

constexpr float kFallenGravity = 3;
constexpr float kFallenMass = 3;
constexpr int kStepsOnGround = 100;

} // namespace

void taxiplace::start() {
    if (sceneIndex() != 5 && sceneIndex() != 11)
        return;
    ismultiplayer = true;
    arrow = find("Main Camera").child(1).setActive(true);
}

Operations taxiplace::operations() const {
    static constexpr Operation table[] = {operation<&taxiplace::nytt>("nytt"),
                                          operation<&taxiplace::otakyytiin>("otakyytiin")};
    return table;
}

void taxiplace::otakyytiin() {
    if (ismultiplayer)
        return moveTarget();
    // One passenger at a time: a second call during a fare changes nothing.
    if (kyydissa)
        return;
    const Object seat = find("kyytilaisenpaikka");
    instantiate(kyytilainen, seat.pose())
        .setParent(seat)
        .setLocalPose({{}, euler(kSeatedAngles)})
        .setName("kyytilainen");
    taxigoal.setPosition(random().pick(taksimaalit).position());
    // Undoes viemaaliin, which hides this marker when it puts the goal out of reach.
    taxigoal.child(0).setActive(true);
    kyydissa = true;
}

void taxiplace::moveTarget() {
    constexpr int kPlaces = 6;
    if (const auto* view = object().tryGet<NetworkView>(); view && !view->isMine())
        view->requestOwnership();
    // Draws until the place differs from the last one. If uusluku has already been given another
    // number, that number is used as it is.
    if (uusluku == vanhaluku)
        while (uusluku == vanhaluku)
            uusluku = random().integer(1, kPlaces + 1);
    vanhaluku = uusluku;
    object().setPosition(find(joined("taxigoalplace", uusluku)).position());
    send("nytt");
}

Sequence taxiplace::nytt() {
    co_await wait(1);
    // Reads uusluku when it wakes, so if the target has moved on during the second, it goes to the
    // newest place.
    object().setPosition(find(joined("taxigoalplace", uusluku)).position());
}

void taxiplace::lateUpdate() {
    if (ismultiplayer)
        arrow.lookAt(object().position());
    else if (kyydissa)
        arrow.lookAt({taxigoal.position().x, object().position().y, taxigoal.position().z});
}

Operations taxigoal::operations() const {
    static constexpr Operation table[] = {operation<&taxigoal::viemaaliin>("viemaaliin")};
    return table;
}

void taxigoal::viemaaliin() {
    object().setPosition(kOutOfReach);
    object().child(0).setActive(false);
}

void kyytilainen::onCollisionEnter2D(Object) {
    // Only the first touch counts; later ones must not restart the fall.
    if (std::exchange(kerran, true))
        return;
    find<sound1>("sound1").soitaennatys();

    const std::span<Component* const> onBike = find("mopo").components();
    // Walks a copy of the list, because remove() takes components off the bike during the loop.
    // Just the 2D joints that hold "katumies2" go, and the bike's other joints stay.
    for (Component* component : std::vector(onBike.begin(), onBike.end()))
        if (const auto* joint = dynamic_cast<Joint2D*>(component))
            if (const Ref<Body2D>& held = joint->settings().connectedBody;
                held && held->object().name() == "katumies2")
                component->remove();

    Body2D& body = object().get<Body2D>();
    body.setGravityScale(kFallenGravity);
    body.setMass(kFallenMass);
    find<Body2D>("takarengas").setMass(kFallenMass);
    const Object bottom = tryFind("Bottom");
    object().setParent(bottom ? bottom : find("Bottom2"));
}

void kyytilainen::fixedUpdate() {
    // Counting starts with the touch, and the passenger goes on the 101st step after it.
    if (kerran && ++mytime > kStepsOnGround)
        object().destroy();
}

} // namespace kickstand
