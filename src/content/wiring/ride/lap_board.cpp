/*
 * Copies the lap standing to the screen each frame: the lap text or the prompt, the checkpoint
 * lamps and the record. The standing shown last is kept, so the record's text is rewritten only
 * when the record changes.
 */
#include "content/wiring/ride/lap_board.h"

#include "content/screens/theme.h"
#include "platform/ui/image.h"
#include "riding/sound/sound_player.h"
#include "riding/spawn/popups.h"
#include "shared/keys.h"
#include "shared/number_text.h"

namespace kickstand {

void LapBoard::lateUpdate() {
    const LapStanding now = standing();
    lap->setEnabled(now.running);
    prompt->setEnabled(!now.running);
    for (int lamp = 0; lamp < std::ssize(checkpointLamps); ++lamp)
        checkpointLamps[lamp]->color = now.running && lamp < now.checkpoints ? theme::good : theme::hairline;

    if (!shown_ || now.record != shown_->record) {
        best->setText(now.record ? joined("BEST  ", tenthsText(*now.record), now.unit) : "NO RECORD YET");
        // The first frame only fills in the text; a record that was already there is not
        // celebrated.
        if (shown_)
            celebrate();
    }
    shown_ = now;
}

void LapBoard::celebrate() {
    constexpr Vec3 kAboveTheRider{0, 88, 0};
    constexpr float kSteps = 100;
    const Object popup = instantiate(newRecord).setParent(find("Canvas"), Keep::LocalPose);
    popup.setLocalPosition(kAboveTheRider).get<coinprefab>().maxtime = kSteps;
    find<sound1>("sound1").soitaennatys();
}

} // namespace kickstand
