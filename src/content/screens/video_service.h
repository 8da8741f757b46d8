#pragma once

namespace kickstand {

class RewardedVideoButton;
class Scene;

/// "videoads", which readies the interstitials and offers the rewarded videos of the service's placement.
RewardedVideoButton& addVideoService(Scene& scene);

} // namespace kickstand
