/*
 * Keeps what there is to see in a world, and draws nothing itself. Components such as lights and
 * particle systems put themselves on its lists while they are live, and a renderer reads those
 * lists when the world draws. The particle systems are also moved on from here, once for each
 * update.
 */
#include "platform/render/graphics.h"

#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"

namespace kickstand {

Graphics::Graphics(World& world, Renderer* renderer) : world_(world), renderer_(renderer) {}

Camera* Graphics::mainCamera() {
    Camera* first = nullptr;
    cameras_.forEach([&](Camera& camera) {
        if (!first && !camera.target)
            first = &camera;
    });
    return first;
}

Texture Graphics::captureScreen() {
    if (renderer_) {
        // Drawing comes first because `readPixels` only reads what the last draw left behind.
        world_.draw();
        return renderer_->readPixels();
    }
    const int width = roundToInt(world_.screenSize().x), height = roundToInt(world_.screenSize().y);
    return {.width = width,
            .height = height,
            .pixels = std::vector<Color32>(std::size_t(width) * height, colors::black),
            .mipmapped = false};
}

TexturePtr Graphics::softDisc() {
    return world_.assets().get("soft disc", [] {
        constexpr int kSize = 64;
        Texture disc{.width = kSize, .height = kSize, .mipmapped = false};
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Texels 0 to 63 map to -1 to 1, so the rim touches the texture's edges and the
                // corners, at radius 1.41, stay clear.
                const float radius = length(Vec2(x, y) * (2.0f / (kSize - 1)) - 1.0f);
                disc.pixels.push_back(colors::white.withAlpha(smoothStep(1, 0.1f, radius)));
            }
        return disc;
    });
}

void Graphics::beginScene() {
    environment_ = {};
}

void Graphics::update() {
    const float deltaTime = world_.clock().deltaTime();
    particleSystems_.forEach([&](ParticleSystem& system) { system.advance(deltaTime); });
}

} // namespace kickstand
