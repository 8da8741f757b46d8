#pragma once

#include "platform/core/callback.h"

#include <memory>

namespace kickstand {

class World;

/// How a rewarded video ended. Only a finished one earns its reward.
enum class VideoResult { Finished, Skipped, Failed };

/// Where rewarded videos come from. A provider reports the end of each video that it showed exactly once,
/// through `Adverts::endVideo`, on the main loop.
class VideoProvider {
public:
    virtual ~VideoProvider() = default;

    virtual bool isReady(const std::string& placement) = 0;

    /// Returns false if the video cannot even begin.
    virtual bool show(const std::string& placement) = 0;
};

/// The template of the game's own video, which the built-in provider copies on top of the scene. Its
/// behaviours call `Adverts::endVideo` when it ends, and the copy is theirs to destroy.
inline constexpr std::string_view kVideoReelTemplate = "videoreel";

/// Plays the game's own reel. It is always ready, since it needs no network.
class ReelProvider : public VideoProvider {
public:
    explicit ReelProvider(World& world) : world_(world) {}

    bool isReady(const std::string&) override { return true; }
    bool show(const std::string& placement) override;

private:
    World& world_;
};

/// The rewarded videos and the interstitials. One video plays at a time, and a scene that ends under it
/// ends it as failed.
class Adverts {
public:
    explicit Adverts(World& world);
    ~Adverts();

    /// Replaces the built-in provider.
    void setVideoProvider(std::unique_ptr<VideoProvider> provider) { videos_ = std::move(provider); }

    bool isVideoReady(const std::string& placement);

    /// `ended` hears how it went, in this frame if it failed to begin, else once it has played.
    void showVideo(const std::string& placement, Callback<VideoResult> ended);
    bool isShowingVideo() const { return showing_; }

    /// For the provider: the video that is showing has ended.
    void endVideo(VideoResult result);

    /// The interstitial service needs no set-up of its own; `done` hears at once that it is ready.
    void initialiseInterstitials(const Callback<>& done) { done(); }

    /// Loads an interstitial on that unit, for later. Nothing in the game shows one yet.
    void loadInterstitial(const std::string& unit) { loadedInterstitials_.push_back(unit); }
    const std::vector<std::string>& loadedInterstitials() const { return loadedInterstitials_; }

    void beginScene();

private:
    std::unique_ptr<VideoProvider> videos_;
    Callback<VideoResult> ended_;
    bool showing_ = false;
    std::vector<std::string> loadedInterstitials_;
};

} // namespace kickstand
