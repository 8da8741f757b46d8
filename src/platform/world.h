#pragma once

#include "platform/cloud/server_link.h"
#include "platform/core/assets.h"
#include "platform/core/clock.h"
#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/system/date.h"

#include <optional>

namespace kickstand {

class Adverts;
class Animation;
class Audio;
class Cloud;
class Graphics;
class Input;
class Navigation;
class Physics;
class Physics2D;
class Prefs;
class Renderer;
class Rooms;
class System;
class Ui;

enum class SoundOutput {
    None,   ///< Sources keep their time, but nothing is mixed.
    Device, ///< The speakers, or silence where there are none.
    Memory, ///< Mixed on request, for tests.
};

struct WorldSettings {
    std::string profile; ///< The folder of the saved game; empty keeps the store in memory.
    std::uint64_t seed = 1;
    std::optional<Date> date;     ///< Stands in for today's date.
    Vec2 screenSize{1280, 720};   ///< Pixels.
    Renderer* renderer = nullptr; ///< Outlives the world. Without one, nothing is drawn.
    SoundOutput sound = SoundOutput::None;
    bool opensLinks = false; ///< Whether a link reaches the system's browser.
    ServerLink server;
    LogLevel logFrom = LogLevel::Warning;
};

enum class Drawing { Skip, Draw };

/// One running game: a scene and every service around it. Nothing is global, so several can share a process.
class World {
public:
    /// Throws if the profile is in use by another game.
    explicit World(Content content, const WorldSettings& settings = {});
    ~World();

    /// One game frame, a sixtieth of a second.
    void frame(Drawing drawing = Drawing::Skip);

    /// Draws the scene as it stands.
    void draw();

    /// The scene changes when the running frame ends, or at once between frames.
    void loadScene(int index);
    void loadScene(std::string_view name);

    /// -1 before the first scene is loaded.
    int sceneIndex() const { return loaded_ ? loaded_->index : -1; }
    std::string_view sceneName() const { return loaded_ ? loaded_->name : std::string_view(); }

    /// Pixels. Screen positions count from the lower left corner.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size) { screenSize_ = size; }

    const Content& content() const { return content_; }
    Log& log() { return log_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Assets& assets() { return assets_; }
    Scene& scene() { return *scene_; }
    System& system() { return *system_; }
    Prefs& prefs() { return *prefs_; }
    Input& input() { return *input_; }
    Audio& audio() { return *audio_; }
    Physics& physics() { return *physics_; }
    Physics2D& physics2d() { return *physics2d_; }
    Navigation& navigation() { return *navigation_; }
    Animation& animation() { return *animation_; }
    Graphics& graphics() { return *graphics_; }
    Ui& ui() { return *ui_; }
    Cloud& cloud() { return *cloud_; }
    Rooms& rooms() { return *rooms_; }
    Adverts& adverts() { return *adverts_; }

private:
    void runPhysicsSteps();
    void loadRequestedScene();

    Content content_;
    Log log_;
    Clock clock_;
    Random random_;
    Assets assets_;
    Vec2 screenSize_;
    Renderer* renderer_;

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<System> system_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Physics2D> physics2d_;
    std::unique_ptr<Navigation> navigation_;
    std::unique_ptr<Animation> animation_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Ui> ui_;
    std::unique_ptr<Cloud> cloud_;
    std::unique_ptr<Rooms> rooms_;
    std::unique_ptr<Adverts> adverts_;

    const SceneRecipe* loaded_ = nullptr;
    const SceneRecipe* requested_ = nullptr;
    bool inFrame_ = false;
};

} // namespace kickstand
