// The game's own rewarded video: a few seconds of animated riding tips, played over any scene.
#pragma once

#include "platform/ads/adverts.h"
#include "platform/core/behaviour.h"
#include "platform/core/color.h"

namespace kickstand {

class Image;
class Text;

/// A drawing of a bike and its rider, made of dots, that can lean and turn about a point on the ground.
struct ReelBike {
    struct Dot {
        Object object;
        Vec2 rest; ///< Where it stands when the bike is level; the hubs are at (-100, 0) and (100, 0).
    };

    /// A dot on a rim, which goes round its hub as the bike rolls.
    struct Spoke {
        int dot;
        Vec2 hub;
        float radius;
    };

    std::vector<Dot> dots;
    std::vector<Spoke> spokes;
    Ref<Image> shadow; ///< On the road below; it fades as the bike leaves the ground.

    /// Turns the wheels to `degrees`.
    void roll(float degrees);

    /// Poses every dot: turned `degrees` (positive lifts the front) about `pivot`, then moved by `offset`.
    void pose(float degrees, Vec2 pivot, Vec2 offset) const;
};

/// Plays the tips one after another, and tells the adverts service how the video ended: finished at the
/// end, skipped by its button, failed if it is taken away first. It runs on the frames, so a paused ride
/// does not stop it.
class VideoReel : public Behaviour {
public:
    struct Tip {
        std::string_view title, text;
        enum Move { Wheelie, Endo, Flip } move;
    };

    static constexpr float kSecondsPerTip = 2;
    static constexpr float kMarkSpacing = 160; ///< Between the marks down the middle of the road.
    static constexpr float kWheelbase = 200;
    static constexpr float kWheelRadius = 46;
    static constexpr Tip kTips[] = {
        {"Wheelie", "Lean back and hold the throttle. The front wheel lifts, and the distance pays.",
         Tip::Wheelie},
        {"Endo", "Brake hard and lean forward to ride on the front wheel alone.", Tip::Endo},
        {"Flip", "Lean back in the air and the bike turns over. Land on both wheels!", Tip::Flip},
    };
    static constexpr float kLength = kSecondsPerTip * float(std::size(kTips));

    ReelBike bike;
    std::vector<Object> roadMarks; ///< Spaced along the road from its left end.
    float roadMarkY = 0;
    float roadWidth = 0;
    Color currentTip, otherTip; ///< Of the dots that count the tips.
    Ref<Image> progress;
    Ref<Text> title, text, countdown;
    std::vector<Ref<Image>> tipDots;

    void awake() override;
    void update() override;
    void onDestroy() override;

    void skip() { end(VideoResult::Skipped); }

private:
    void showTip(int tip, float seconds);
    void end(VideoResult result);

    float played_ = 0;
    bool ended_ = false;
};

} // namespace kickstand
