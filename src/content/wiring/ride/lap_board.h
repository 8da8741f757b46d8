#pragma once

#include "platform/core/behaviour.h"

#include <array>
#include <optional>

namespace kickstand {

class Image;
class Text;

struct LapStanding {
    bool running = false;
    int checkpoints = 0;
    std::optional<float> record;
    std::string_view unit; ///< Of the record.
};

/// Shows, around the text that a lap line writes, the record to beat and the checkpoints passed.
class LapBoard : public Behaviour {
public:
    std::function<LapStanding()> standing;
    Ref<Text> lap, prompt, best;
    std::array<Ref<Image>, 2> checkpointLamps;
    Template newRecord;

    void lateUpdate() override;

private:
    void celebrate();

    std::optional<LapStanding> shown_;
};

} // namespace kickstand
