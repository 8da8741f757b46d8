#pragma once

#include "platform/core/component_list.h"
#include "platform/render/environment.h"
#include "platform/render/texture.h"
#include "platform/world.h"

namespace kickstand {

class Camera;
class Drawable;
class Light;
class ParticleSystem;

enum class Quality {
    Low,   ///< Light per vertex.
    High,  ///< Gloss per pixel.
    Ultra, ///< And the sun's shadow map, if the sun asks for shadows.
};

/// Everything that there is to see in the scene. It costs next to nothing until a renderer draws it.
class Graphics {
public:
    Graphics(World& world, Renderer* renderer);

    Quality quality() const { return quality_; }
    void setQuality(Quality quality) { quality_ = quality; }

    /// Every scene starts with the defaults.
    Environment& environment() { return environment_; }

    /// The first live camera that draws to the screen, or null.
    Camera* mainCamera();

    /// Draws the frame and gives its pixels; they are black in a world without a renderer.
    Texture captureScreen();

    /// White, fading from its middle to a clear rim: smoke, glows and blob shadows.
    TexturePtr softDisc();

    ComponentList<Drawable>& drawables() { return drawables_; }
    ComponentList<Camera>& cameras() { return cameras_; }
    ComponentList<Light>& lights() { return lights_; }
    ComponentList<ParticleSystem>& particleSystems() { return particleSystems_; }

    /// For looks alone, so that effects never disturb the game's own draws.
    Random& random() { return random_; }

    void beginScene();
    void update();

private:
    World& world_;
    Renderer* renderer_;
    Quality quality_ = Quality::Low;
    Environment environment_;
    Random random_{1};

    ComponentList<Drawable> drawables_;
    ComponentList<Camera> cameras_;
    ComponentList<Light> lights_;
    ComponentList<ParticleSystem> particleSystems_;
};

} // namespace kickstand
