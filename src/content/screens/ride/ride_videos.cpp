// The ride's rewarded videos: the plain one that the end of a run may show, and the coin offer of the end
// menu.
#include "content/screens/ride/ride_keys.h"
#include "content/screens/ride/sections.h"
#include "content/screens/video_service.h"
#include "content/screens/widgets.h"
#include "content/wiring/ride/ride_controls.h"
#include "online/videos.h"
#include "platform/world.h"
#include "riding/bike_animation.h"
#include "shared/keys.h"
#include "shared/number_text.h"

namespace kickstand {
namespace {

constexpr Vec2 kOfferSize{320, 96};
constexpr Vec2 kOfferAt{-432, -272}; ///< Below the menu's choices.

/// Offers the video once the run is over: when the menu's resume button has gone and the rider pays for it.
/// It names what the video pays, which a ride may have changed.
class AfterRideOffer : public Behaviour {
public:
    Object menu;
    Object button;
    Ref<Text> caption;

    void lateUpdate() override {
        const BikeAnimation* rider = tryFind<BikeAnimation>("Player");
        const bool isOffered =
            !menu.child(0).activeSelf() && rider && rider->runHasEnded() && rider->rewardcoins > 0;
        if (isOffered && !button.activeSelf())
            caption->setText(joined("Watch a video\n+", coinText(rider->rewardcoins), " coins"));
        button.setActive(isOffered);
    }
};

} // namespace

void addRideVideos(Object canvas) {
    RewardedVideoButton& videos = addVideoService(canvas.world().scene());

    const Object menu = canvas.child("gamemenu");
    Button& offer =
        addButton(menu, "doublecoins", joined("Watch a video\n+", coinText(kGarageVideoCoins), " coins"),
                  kOfferAt, {.size = kOfferSize, .icon = Icon::Video, .fontSize = 24});
    Text& caption = offer.object().child(0).setName("doublecoinstext").get<Text>();
    caption.color = theme::gold;
    offer.onClick.add(videos, &RewardedVideoButton::rewardvideo);
    bindRideKeys(offer, {kOfferSize.x / 2 - 32, 0}, canvas.child("riding").get<RideControls>());
    AfterRideOffer& look = menu.add<AfterRideOffer>();
    look.menu = menu;
    look.button = offer.object();
    look.caption = caption;
}

} // namespace kickstand
