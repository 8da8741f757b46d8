/*
 * Moves, blinks and reveals scenery through behaviours that do not call one another. Those with
 * fixedUpdate() advance by physics steps, those with update() once a frame, and the others act at
 * the start or on request.
 */
#include "modes/props/decorations.h"

#include "platform/animation/animator.h"
#include "platform/prefs/prefs.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "shared/children.h"
#include "shared/keys.h"
#include "shared/scenes.h"

namespace kickstand {

void WaterUVScroller::start() {
    for (const MeshRenderer* renderer : object().getAllBelow<MeshRenderer>())
        materials_.push_back(renderer->sharedMaterial());
    if (materials_.empty())
        setEnabled(false);
}

void WaterUVScroller::update() {
    const Vec2 direction(normalized({m_direction, 0}));
    // The offset is worked out from the clock, not added up, so a material that several renderers
    // share is listed more than once yet scrolls at the same speed.
    for (const MaterialPtr& material : materials_)
        material->textureOffset = direction * (world().clock().time() * m_speedMainTex);
}

void skyboxx::fixedUpdate() {
    world().graphics().environment().skyRotation = world().clock().time();
}

void flarekoodi::fixedUpdate() {
    constexpr int kBlinkSteps = 21;
    // Twenty steps pass and the 21st flips the renderer, so on and off last equally long.
    if (++steps_ < kBlinkSteps)
        return;
    steps_ = 0;
    paalla = !paalla;
    object().get<MeshRenderer>().setEnabled(paalla);
}

void imagechange::fixedUpdate() {
    struct Frame {
        int after; ///< In lengths of `laskurr`.
        int picture;
    };
    static constexpr Frame kLatestFirst[] = {{15, 0}, {4, 1}, {3, 2}, {2, 3}, {1, 1}};

    ++mytime;
    // The first match wins, so the latest time has to come first. With laskurr at 10, picture 1
    // shows from step 11, 3 from 21, 2 from 31, 1 again from 41, and 0 at 151, where the count
    // starts over.
    for (const Frame& frame : kLatestFirst)
        if (mytime > frame.after * laskurr) {
            object().get<MeshRenderer>().material().texture = kuva[frame.picture];
            if (frame.picture == 0)
                mytime = 0;
            return;
        }
}

void animhiastaja::start() {
    Animator& animator = object().get<Animator>();
    animator.play(kClip);
    animator.speed = 0.2f;
}

void pyoriirengas::update() {
    for (int ring = 0; ring < 3; ++ring)
        object().child(ring).rotate({10, 0, 10});
}

void randomjutut::checknow() {
    constexpr int kThings = 6;
    showOnlyChild(object(), random().integer(0, kThings), 0, kThings - 1);
}

void townmaster::start() {
    if (prefs().getInt(keys::ride) <= RideSelector::Town)
        object().child(0).setActive(true);
}

void turbinevarikko::activatee() {
    object().child(0).setActive(true);
    object().child(1).setActive(true);
}

void tyontopiste::update() {
    // The y of a unit quaternion lies between -1 and 1, so the local yaw stays within one degree.
    object().setPosition(kUp).setLocalEulerAngles({0, object().rotation().y, 0});
}

} // namespace kickstand
