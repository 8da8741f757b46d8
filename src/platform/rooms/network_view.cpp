/*
 * Lists itself with `Rooms` under its number while enabled, and carries an object's pose and
 * values between copies. For the owner, `stateToSend` compares the object with the state noted
 * last and decides whether to send; for the other copies, `follow` writes the playback's next
 * state into the object. Ownership and calls are left to `Rooms`.
 */
#include "platform/rooms/network_view.h"

#include "platform/rooms/protocol.h"
#include "platform/rooms/rooms.h"
#include "platform/world.h"

namespace kickstand {

namespace {

constexpr int kFramesPerState = 5;

// An object at rest is sent a few more times, in case those are lost, and then once a second.
constexpr int kStillRepeats = 4;
constexpr int kStillInterval = 12;

} // namespace

int NetworkView::owner() const {
    return world().rooms().ownerOfView(number_);
}

bool NetworkView::isMine() const {
    return owner() == world().rooms().localNumber();
}

void NetworkView::call(std::string_view operation, int argument) const {
    world().rooms().call(number_, operation, argument);
}

void NetworkView::requestOwnership() const {
    world().rooms().requestOwnership(number_);
}

void NetworkView::onEnable() {
    world().rooms().views_[number_] = this;
}

void NetworkView::onDisable() {
    world().rooms().views_.erase(number_);
}

const ViewState* NetworkView::stateToSend(int frame) {
    if (frame % kFramesPerState != 0 || !protocol::isSound(object().pose()))
        return nullptr;
    const Pose pose = object().pose();
    const bool still = pose.position == sent_.pose.position && pose.rotation == sent_.pose.rotation &&
                       values == sent_.values;
    // After a change, counts 0 to 4 are sent, then 12, 24 and so on. `sent_` is noted even when
    // nothing goes out, and the returned pointer holds until a later due frame overwrites it.
    stillFor_ = still ? stillFor_ + 1 : 0;
    sent_ = {frame, pose, values};
    return stillFor_ <= kStillRepeats || stillFor_ % kStillInterval == 0 ? &sent_ : nullptr;
}

void NetworkView::follow() {
    // States left over from a former owner would otherwise pull the object back.
    if (!playback_.empty() && isMine())
        playback_ = {};
    if (playback_.empty())
        return;
    const ViewState state = playback_.advance();
    object().setPose(state.pose);
    values = state.values;
}

int remoteArgument(World& world) {
    return world.rooms().runningCall().argument;
}

} // namespace kickstand
