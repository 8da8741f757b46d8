/*
 * Runs one rewarded video at a time and passes its result to whoever asked for it. showVideo()
 * raises showing_ and the first endVideo() lowers it, so later reports for the same video do
 * nothing.
 */
#include "platform/ads/adverts.h"

#include "platform/core/content.h"
#include "platform/core/scene.h"
#include "platform/world.h"

namespace kickstand {

bool ReelProvider::show(const std::string&) {
    const Content& content = world_.content();
    if (!content.hasTemplate(kVideoReelTemplate))
        return false;
    world_.scene().instantiate(content.findTemplate(kVideoReelTemplate));
    return true;
}

Adverts::Adverts(World& world) : videos_(std::make_unique<ReelProvider>(world)) {}

Adverts::~Adverts() = default;

bool Adverts::isVideoReady(const std::string& placement) {
    return !showing_ && videos_->isReady(placement);
}

void Adverts::showVideo(const std::string& placement, Callback<VideoResult> ended) {
    if (showing_) {
        ended(VideoResult::Failed);
        return;
    }
    // Both are set before show(), since a provider may report the end from inside it.
    ended_ = std::move(ended);
    showing_ = true;
    if (!videos_->show(placement))
        endVideo(VideoResult::Failed);
}

void Adverts::endVideo(VideoResult result) {
    if (!std::exchange(showing_, false))
        return;
    // The callback is taken out before it runs, so it can start another video.
    std::exchange(ended_, {})(result);
}

void Adverts::beginScene() {
    endVideo(VideoResult::Failed);
}

} // namespace kickstand
