/*
 * Puts the interstitial setup, its loader and the rewarded video button on one new object, and
 * hands the button back with its zone taken from the service settings.
 */
#include "content/screens/video_service.h"

#include "online/videos.h"
#include "platform/core/scene.h"
#include "platform/world.h"
#include "shared/service_settings.h"

namespace kickstand {

RewardedVideoButton& addVideoService(Scene& scene) {
    const Object videoads = scene.create("videoads");
    videoads.add<InterstitialSetup>();
    videoads.add<InterstitialLoader>();
    RewardedVideoButton& videos = videoads.add<RewardedVideoButton>();
    videos.zoneId = ServiceSettings::of(scene.world().assets()).videoPlacement;
    return videos;
}

} // namespace kickstand
