/*
 * Owns the services of one game and drives them in a fixed order each frame: input and messages,
 * physics steps, behaviours, then output. A scene change is only noted while a frame or a build
 * runs, and is carried out once the frame is over. Loading clears the old scene, resets the
 * services and then builds the new one.
 */
#include "platform/world.h"

#include "platform/ads/adverts.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/cloud/cloud.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/physics2d/physics2d.h"
#include "platform/prefs/prefs.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/rooms/rooms.h"
#include "platform/system/system.h"
#include "platform/ui/ui.h"

namespace kickstand {

World::World(Content content, const WorldSettings& settings)
    : content_(std::move(content)), log_(settings.logFrom), random_(settings.seed),
      screenSize_(settings.screenSize), renderer_(settings.renderer) {
    // The order matters: the Ui, for one, asks for the input while it is being constructed.
    scene_ = std::make_unique<Scene>(*this, clock_, log_);
    system_ = std::make_unique<System>(settings.date, settings.opensLinks);
    prefs_ = std::make_unique<Prefs>(settings.profile, log_);
    input_ = std::make_unique<Input>();
    audio_ = std::make_unique<Audio>(*this, settings.sound);
    physics_ = std::make_unique<Physics>(*this);
    physics2d_ = std::make_unique<Physics2D>(*this);
    navigation_ = std::make_unique<Navigation>(*this);
    animation_ = std::make_unique<Animation>(*this);
    graphics_ = std::make_unique<Graphics>(*this, renderer_);
    ui_ = std::make_unique<Ui>(*this);
    cloud_ = std::make_unique<Cloud>(settings.server, settings.profile, log_);
    rooms_ = std::make_unique<Rooms>(*this, settings.server);
    adverts_ = std::make_unique<Adverts>(*this);
}

World::~World() {
    // The scene is declared before the services, so on its own it would be destroyed after them.
    scene_->clear(); // components take leave of the services while those still exist
}

void World::frame(Drawing drawing) {
    Behaviours& behaviours = scene_->behaviours();
    inFrame_ = true;
    clock_.beginFrame();

    input_->beginFrame();
    ui_->handleInput();
    cloud_->deliver();
    rooms_->receive();
    behaviours.startPending();

    runPhysicsSteps();

    behaviours.call(Moment::Update);
    behaviours.resumeTimers();
    navigation_->update();
    animation_->update();
    behaviours.call(Moment::LateUpdate);

    graphics_->update();
    audio_->update();
    // The last frame's immediate items go just before the Gui calls supply new ones, so a draw()
    // between frames still shows them.
    ui_->beginImmediate();
    behaviours.call(Moment::Gui);
    if (drawing == Drawing::Draw)
        draw();

    rooms_->transmit();
    // Objects destroyed during the frame are freed only now, after drawing and transmitting.
    scene_->freeDestroyed();
    prefs_->commit();
    inFrame_ = false;
    loadRequestedScene();
}

void World::runPhysicsSteps() {
    // A frame may take several steps or none. FixedUpdate comes before the solvers, so forces
    // added there act in the same step, and contacts are delivered once both solvers are done.
    while (clock_.takeStep()) {
        physics_->beginStep();
        scene_->behaviours().call(Moment::FixedUpdate);
        physics_->solve();
        physics2d_->solve();
        physics_->deliverContacts();
        physics2d_->deliverContacts();
    }
    physics_->interpolate(clock_.stepFraction());
}

void World::draw() {
    if (renderer_)
        renderer_->draw(*graphics_, ui_->overlay(), screenSize_);
}

void World::loadScene(int index) {
    // Points into the world's own content. A later request in the same frame replaces an earlier
    // one.
    requested_ = &content_.findScene(index);
    if (!inFrame_)
        loadRequestedScene();
}

void World::loadScene(std::string_view name) {
    loadScene(content_.findScene(name).index);
}

void World::loadRequestedScene() {
    if (!requested_)
        return;
    // The request is cleared before the build, so that one made during it is kept for later.
    // `loaded_` is already set by then, so sceneIndex() gives the new scene while it is being
    // built.
    loaded_ = std::exchange(requested_, nullptr);
    assets_.beginScene();
    scene_->clear();
    clock_.beginScene();
    physics_->beginScene();
    navigation_->beginScene();
    graphics_->beginScene();
    ui_->beginScene();
    rooms_->beginScene();
    adverts_->beginScene();

    inFrame_ = true; // an `awake` that asks for yet another scene gets it after the first frame
    scene_->build([&] { loaded_->build(*scene_); });
    inFrame_ = false;
    assets_.dropUnused();
    returnFreeMemory();
}

} // namespace kickstand
