/*
 * Plays a short animated reel over the scene and reports how it ended to the adverts service. On
 * each update the clock played_ goes on, and showTip() works out the texts, the bike's pose and
 * the road from that clock alone, so no movement is carried over from the frame before. end() and
 * onDestroy() share the flag ended_: whichever comes first reports, and the other stays silent.
 */
#include "online/video_reel.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "shared/keys.h"

#include <glm/gtc/constants.hpp>

namespace kickstand {
namespace {

constexpr float kWheelieAngle = 28;
constexpr float kEndoAngle = -18;
constexpr float kJumpHeight = 110;
constexpr float kShadowAlpha = 0.35f;
constexpr float kRoadSpeed = 520; ///< Units a second that the road marks pass by.

/// 0 at the start of a move, 1 once it is done, easing in and out.
float eased(float share) {
    const float t = glm::clamp(share, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Up and over, and back down: 0 at both ends and 1 in the middle.
float arch(float share) {
    const float t = glm::clamp(share, 0.0f, 1.0f);
    return 4 * t * (1 - t);
}

} // namespace

void ReelBike::pose(float degrees, Vec2 pivot, Vec2 offset) const {
    const float turn = glm::radians(degrees);
    const float c = std::cos(turn), s = std::sin(turn);
    for (const Dot& dot : dots) {
        // The arm is measured from the rest position, not from where the dot is now, so calls do
        // not add up and no rounding error gathers.
        const Vec2 arm = dot.rest - pivot;
        const Vec2 turned{c * arm.x - s * arm.y, s * arm.x + c * arm.y};
        dot.object.setLocalPosition(Vec3(pivot + turned + offset, 0));
    }
}

void ReelBike::roll(float degrees) {
    const float turn = -glm::radians(degrees); // clockwise, as a wheel rolling to the right turns
    for (const Spoke& spoke : spokes)
        dots[spoke.dot].rest = spoke.hub + spoke.radius * Vec2(std::sin(turn), std::cos(turn));
}

void VideoReel::awake() {
    if (const Object canvas = tryFind("Canvas"))
        object().setParent(canvas, Keep::LocalPose);
    object().setLocalPosition({});
    showTip(0, 0);
}

void VideoReel::update() {
    if (ended_)
        return;
    if (const Object canvas = object().parent(); canvas && canvas.child(canvas.childCount() - 1) != object())
        object().setParent(canvas, Keep::LocalPose); // popups that come later must not cover it
    played_ += kFrameTime;                           // real time, even while the ride is paused
    if (played_ >= kLength) {
        end(VideoResult::Finished);
        return;
    }
    // At 5.9 s this is int(2.95) = 2, with 1.9 s of that tip gone. The cap keeps the index inside
    // kTips.
    const int tip = glm::min(int(played_ / kSecondsPerTip), int(std::size(kTips)) - 1);
    showTip(tip, played_ - float(tip) * kSecondsPerTip);
}

void VideoReel::showTip(int tip, float seconds) {
    const Tip& shown = kTips[tip];
    title->setText(shown.title);
    text->setText(shown.text);
    countdown->setText(joined("Reward in ", int(std::ceil(kLength - played_)), " s"));
    progress->fillAmount = played_ / kLength;
    for (int dot = 0; dot < std::ssize(tipDots); ++dot)
        tipDots[dot]->color = dot == tip ? currentTip : otherTip;

    // The distance rolled over the radius is the turn in radians. This must come before pose(),
    // which reads the rest positions that roll() rewrites.
    bike.roll(glm::degrees(played_ * kRoadSpeed / kWheelRadius));
    float height = 0;
    const float share = seconds / kSecondsPerTip;
    const Vec2 rearHub{-kWheelbase / 2, 0};
    const Vec2 frontHub{kWheelbase / 2, 0};
    switch (shown.move) {
    case Tip::Wheelie:
        // The lift is done at share 0.4, which is 0.8 s, and then sways between 80% and 100% of
        // the angle. The pivot is where the rear tyre meets the road, so that point stays put.
        bike.pose(kWheelieAngle * eased(share * 2.5f) * (0.9f + 0.1f * std::sin(seconds * 9)),
                  rearHub - Vec2(0, kWheelRadius), {});
        break;
    case Tip::Endo: bike.pose(kEndoAngle * arch(share * 1.2f), frontHub - Vec2(0, kWheelRadius), {}); break;
    case Tip::Flip: {
        // The bike is in the air from share 0.1 to 0.9. Halfway, at 1 s, it is 110 units up and
        // upside down.
        const float air = glm::clamp((share - 0.1f) / 0.8f, 0.0f, 1.0f);
        height = kJumpHeight * arch(air);
        bike.pose(360 * eased(air), {0, 40}, {0, height});
        break;
    }
    }

    bike.shadow->color.a = kShadowAlpha * (1 - 0.7f * height / kJumpHeight);

    // The remainder stays below one spacing, so the marks slide by up to 160 units and then step
    // back by exactly one spacing, which looks like an endless road.
    const float travelled = std::fmod(played_ * kRoadSpeed, kMarkSpacing);
    for (int mark = 0; mark < std::ssize(roadMarks); ++mark) {
        const float x = float(mark) * kMarkSpacing - travelled - roadWidth / 2;
        roadMarks[mark]
            .setLocalPosition({x, roadMarkY, 0})
            .setActive(std::abs(x) < roadWidth / 2 - kMarkSpacing / 4);
    }
}

void VideoReel::end(VideoResult result) {
    // The flag goes up before the report, because the listener may load another scene and so bring
    // on onDestroy().
    if (std::exchange(ended_, true))
        return;
    world().adverts().endVideo(result);
    object().destroy();
}

void VideoReel::onDestroy() {
    if (!std::exchange(ended_, true))
        world().adverts().endVideo(VideoResult::Failed);
}

} // namespace kickstand
