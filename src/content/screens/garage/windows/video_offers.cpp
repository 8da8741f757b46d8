// The garage's rewarded videos: coins from the home screen and the coin shop, and the repair of a worn bike.
#include "content/screens/garage/windows/windows.h"

#include "content/screens/video_service.h"
#include "garage/bike_record.h"
#include "online/videos.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"
#include "shared/number_text.h"

namespace kickstand {
namespace {

// The home screen's ride button stands in the lower right corner, and the hint of a worn bike above it.
constexpr Vec2 kRideButton{288, 88};
// The two edges the repair button can stand on, measured up from the bottom: 16 + 88 = 104 above
// the ride button alone, and 104 + 58 = 162 when the hint lies in between.
constexpr float kRideButtonTop = 16 + kRideButton.y;
constexpr float kWornHintTop = kRideButtonTop + 58;
constexpr Vec2 kRepairButton{288, theme::touch};
constexpr Vec2 kVideoButton{248, theme::touch};

/// Offers the repair while any part of the bike in use is worn, just above the ride button or its hint.
class RepairOffer : public Behaviour {
public:
    Object button;

    // Reads the record anew each frame, so a repair or a change of bike shows without anyone
    // telling this behaviour. It sits on the corner and not on the button, so hiding the button
    // does not stop it.
    void lateUpdate() override {
        const GarageBikeRecord owned = GarageBikeRecord::inUse(prefs());
        // The test for a bike comes first, so the condition is not asked of a record that has
        // none. One part below new is enough.
        button.setActive(owned.hasBike() && owned.worstCondition() < kNewCondition);
        const float bottom = owned.isWornOut() ? kWornHintTop : kRideButtonTop;
        // The position is the button's centre, hence the half height on top of the chosen edge.
        button.setLocalPosition({0, bottom + theme::gap / 2 + kRepairButton.y / 2, 0});
    }
};

// The button hangs on the canvas and not on "home", and starts at 9999, far out of view. The
// service receives both the button and the anchored place on the home screen.
void addHomeVideoButton(const GarageFrame& frame, RewardedVideoButton& videos) {
    videos.isgarage = true;
    videos.garageadsplacee = addAnchored(frame.canvas.child("home"), "garageadsplacee", edge::topRight,
                                         {-theme::margin - kVideoButton.x / 2, -kTopRowInset - 72});
    Button& button = addButton(frame.canvas, "garagevideo", joined("+", coinText(kGarageVideoCoins)),
                               Vec2(9999), {.size = kVideoButton, .icon = Icon::Video, .radius = kRound});
    // Relies on the caption being the first child that addButton makes, with an icon as well.
    button.object().child(0).get<Text>().color = theme::gold;
    button.onClick.add(videos, &RewardedVideoButton::playgaragevideo3);
    videos.nappi = button.object();
}

void addCoinShopVideo(const GarageWindowParts& coinShop, RewardedVideoButton& videos, Vec2 at, Vec2 size) {
    // Calls the same handler as the home button. `addAnalytics` finds both by name, so a new name
    // here also needs one in its table.
    Button& card = addCard(coinShop.sheet, "garageads2", at,
                           {.size = size,
                            .icon = Icon::Video,
                            .tint = theme::gold,
                            .title = "Watch a video",
                            .description = joined("A riding tip pays ", coinText(kGarageVideoCoins))});
    card.object().child("description").setName("garageads2text");
    card.onClick.add(videos, &RewardedVideoButton::playgaragevideo3);
}

void addRepairButton(const GarageFrame& frame, RewardedVideoButton& videos) {
    const Object withBike = frame.canvas.child("alapalkkiparent/bottom row/with a bike");
    // Half the ride button's width in from the margin centres the equally wide repair button above
    // it. The zero height lets `RepairOffer` count from the bottom edge.
    const Object corner =
        addAnchored(withBike, "repair corner", edge::bottomRight, {-theme::margin - kRideButton.x / 2, 0});
    Button& repair = addButton(corner, "repairbike", "Repair: watch a video", {},
                               {.size = kRepairButton, .icon = Icon::Wrench, .fontSize = 22});
    repair.object().get<Image>().borderColor = theme::gold;
    repair.onClick.add(videos, &RewardedVideoButton::playgaragevideo);
    corner.add<RepairOffer>().button = repair.object();
}

} // namespace

void addGarageVideos(const GarageFrame& frame, const GarageWindowParts& coinShop, Vec2 cardAt,
                     Vec2 cardSize) {
    // One service serves all three offers, so it has to exist before any of them is bound.
    RewardedVideoButton& videos = addVideoService(frame.world().scene());
    addHomeVideoButton(frame, videos);
    addCoinShopVideo(coinShop, videos, cardAt, cardSize);
    addRepairButton(frame, videos);
}

} // namespace kickstand
