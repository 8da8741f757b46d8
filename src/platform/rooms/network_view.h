#pragma once

#include "platform/core/behaviour.h"
#include "platform/rooms/view_state.h"

namespace kickstand {

/// Makes its object one and the same on every phone of a room. The owner's copy sends its pose and `values`;
/// the other copies are moved to follow, a quarter of a second behind, before each frame's steps.
///
/// `Rooms::spawn` adds one before it runs the template's builder, so that the builder can tell which kind of
/// copy it is making. A scene adds its own, with the fixed numbers of room_state.h.
class NetworkView : public Component {
public:
    explicit NetworkView(int number) : number_(number) {}

    ViewValues values{};

    int number() const { return number_; }

    /// The number of the player who moves it; 0 outside a room.
    int owner() const;
    bool isMine() const;

    /// Runs the operation of that name on every copy, this one included, once the server has passed it.
    void call(std::string_view operation, int argument = 0) const;

    /// Only a scene's shared views change hands.
    void requestOwnership() const;

private:
    friend class Rooms;

    void onEnable() override;
    void onDisable() override;

    /// The state to send in this frame, if one is due.
    const ViewState* stateToSend(int frame);
    void follow();

    int number_;
    ViewPlayback playback_;
    ViewState sent_;
    int stillFor_ = 0; ///< States in a row that were like the one before.
};

/// The argument of the remote call that is being run.
int remoteArgument(World& world);

/// A row of `Behaviour::operations` for a remote call that takes its argument.
template <class Owner, void (Owner::*member)(int)>
constexpr Operation remoteOperation(std::string_view name) {
    return {name, [](Behaviour& it) { (static_cast<Owner&>(it).*member)(remoteArgument(it.world())); }};
}

} // namespace kickstand
