/*
 * Advances the live animators by the frame's time, passing over those too far from the main
 * camera.
 */
#include "platform/animation/animation.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/world.h"

namespace kickstand {

void Animation::update() {
    const float seconds = world_.clock().deltaTime();
    const Camera* camera = animators_.empty() ? nullptr : world_.graphics().mainCamera();
    const Vec3 eye = camera ? camera->object().position() : Vec3(0);
    animators_.forEach([&](Animator& animator) {
        // A range of 0 or less means no limit. A skipped animator does not make up the lost time
        // later.
        if (!camera || animator.range() <= 0 ||
            distance(animator.object().position(), eye) < animator.range())
            animator.advance(seconds);
    });
}

} // namespace kickstand
