#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class Text;

/// The score list of a ride in a room: each player's score and name, rewritten every 5 s.
class PlayerOverviewPanel : public Behaviour {
public:
    Ref<Text> playerlistss;

    void start() override;

    /// The last player of the room's order comes first.
    void updatelisttt();
};

} // namespace kickstand
