#include "online/room/race_bike.h"

#include "online/room/race_manager.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/prefs/prefs.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"
#include "platform/world.h"
#include "riding/bike_control.h"
#include "riding/second_bike/bike_controller.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/keys.h"
#include "shared/number_text.h"
#include "shared/scenes.h"
#include "shared/wallet.h"

#include <cmath>

namespace kickstand {

namespace {

constexpr int kCatchCoins = 100;
constexpr float kCountdownStep = 1; ///< Seconds between the numbers of the countdown.
constexpr float kShortestLap = 20;  ///< Seconds; the lap line counts nothing sooner.
constexpr float kGridSpacing = 2;   ///< Metres between places, and between the two rows.
constexpr int kRowLength = 4;

/// On the grid a bike can settle on its wheels, but not roll forward or aside.
constexpr Freeze kGridHold = Freeze::PositionX | Freeze::PositionZ;

constexpr float kBarsOverWheel = 1.5f; ///< The first bike's bars turn further than its wheel.
constexpr float kKilometresAnHourPerMetre = 3.6f;

/// Where the n-th bike of the grid stands, from "spawnplace": two rows of four, the second behind.
Vec3 gridPlace(int number) {
    if (number < kRowLength)
        return {-kGridSpacing * float(number), 0, 0};
    return {kGridSpacing * float(kRowLength - number), 0, -kGridSpacing};
}

} // namespace

Operations RaceBike::operations() const {
    static constexpr Operation table[] = {
        remoteOperation<RaceBike, &RaceBike::startracee>("startracee"),
        operation<&RaceBike::startracee2>("startracee2"),
        operation<&RaceBike::valot1>("valot1"),
        operation<&RaceBike::valot2>("valot2"),
        operation<&RaceBike::valot3>("valot3"),
        operation<&RaceBike::poliisikaato>("poliisikaato"),
        operation<&RaceBike::kaataa>("kaataa"),
    };
    return table;
}

void RaceBike::awake() {
    view_ = object().get<NetworkView>();
    first_ = object().tryGet<BikeControl>();
    second_ = object().tryGet<BikeController>();
}

void RaceBike::start() {
    multivalot_ = tryFind("multivalot(Clone)");
    if (!isMine())
        return;
    const std::string model = prefs().getText(keys::modelName);
    announce(world(), (second_ ? "My bike is " : "Iam riding a ") + model);
}

bool RaceBike::isMine() const {
    return view_ && view_->isMine();
}

void RaceBike::fixedUpdate() {
    // The bike's own arming, a second after it spawns, frees the body; a race started sooner than that
    // still holds it to the end of the countdown.
    if (heldOnGrid_ && !(first_ && first_->crash))
        if (Rigidbody* body = object().tryGet<Rigidbody>(); body && body->constraints() != kGridHold)
            body->setConstraints(kGridHold);
    if (laskeecompetition)
        competitiontimer += kStepTime;
}

void RaceBike::lateUpdate() {
    if (isMine())
        writeValues();
}

void RaceBike::writeValues() {
    ViewValues& values = view_->values;
    if (first_) {
        values[Speed] = first_->speed;
        values[Wheelie] = first_->Wheelie;
        values[Endo] = first_->Endo;
        values[Lean] = deltaAngle(0, first_->bikeSetting.MainBody.localEulerAngles().z);
        values[Steer] = kBarsOverWheel * first_->wheels[BikeControl::Front].collider->steerAngle;
        values[Spin] = first_->wheels[BikeControl::Rear].collider->rpm() / 60;
    } else if (second_) {
        // Its figures are km/h, and its tricks are the pitch of the whole bike.
        values[Speed] = second_->bikeSpeed / kKilometresAnHourPerMetre * kSpeedScale;
        values[Wheelie] =
            second_->isFrontWheelInAir && !second_->isBackWheelInAir ? std::max(second_->noseUp(), 0.0f) : 0;
        values[Endo] =
            second_->isBackWheelInAir && !second_->isFrontWheelInAir ? std::max(-second_->noseUp(), 0.0f) : 0;
        values[Lean] = 0;
        values[Steer] = second_->coll_frontWheel->steerAngle;
        values[Spin] = second_->coll_rearWheel->rpm() / 60;
    }
    // A figure that the physics has lost would get its sender dropped.
    for (float& value : values)
        value = std::isfinite(value) ? value : 0;
}

void RaceBike::onTriggerEnter(Object other) {
    if (!isMine())
        return;
    if (other.name() == "pistenollaus")
        crossLapLine();
    else if (other.root().tag() == "police" && !isPoliceModel(mopo))
        if (const auto* police = other.root().tryGet<NetworkView>()) {
            if (Rigidbody* body = object().tryGet<Rigidbody>())
                body->stop();
            log().info("Caught by a police rider");
            police->call("poliisikaato");
        }
}

void RaceBike::crossLapLine() {
    if (competitiontimer <= kShortestLap)
        return;
    announce(world(), "My Lap time: " + tenthsText(competitiontimer) + "S.");
    clearRoomScore(world());
    competitiontimer = 0;
}

void RaceBike::startracee(int mynumber) {
    if (!isMine())
        return;
    find<bikespawn>("bikespawn").spawnkisaalkaa();
    object().setPosition(find("spawnplace").position() + gridPlace(mynumber)).setLocalEulerAngles({});
    if (Rigidbody* body = object().tryGet<Rigidbody>()) {
        body->setConstraints(kGridHold);
        body->stop();
    }
    heldOnGrid_ = true;
    laskeecompetition = false;
    send("startracee2");
}

Sequence RaceBike::startracee2() {
    bikespawn& popups = find<bikespawn>("bikespawn");
    co_await wait(kCountdownStep);
    popups.spawnkisaalkaa2();
    co_await wait(kCountdownStep);
    popups.spawnkisaalkaa3();
    co_await wait(kCountdownStep);
    heldOnGrid_ = false;
    if (Rigidbody* body = object().tryGet<Rigidbody>())
        body->setConstraints(Freeze::None);
    competitiontimer = 0;
    laskeecompetition = true;
}

void RaceBike::showLamp(int lamp) {
    if (!multivalot_) {
        multivalot_ = tryFind("multivalot(Clone)");
        return;
    }
    for (int each = 0; each < 3; ++each)
        multivalot_.child(each).setActive(each == lamp);
}

void RaceBike::poliisikaato() {
    Rooms& rooms = world().rooms();
    if (isMine()) {
        find<bikespawn>("bikespawn").spawncoinsbowling3();
        CoinWallet(prefs()).add(kCatchCoins);
    } else if (rooms.runningCall().sender == rooms.localNumber()) {
        find<bikespawn>("bikespawn").spawncoinsbowling2();
        resetOwnBike();
    }
}

void RaceBike::kaataa() {
    if (isMine())
        resetOwnBike();
}

void RaceBike::resetOwnBike() {
    if (auto* own = tryFind<RaceBike>("mopo"); own && own->first_)
        own->first_->kaataa();
    else if (own && own->second_)
        own->second_->nollaa();
}

} // namespace kickstand
