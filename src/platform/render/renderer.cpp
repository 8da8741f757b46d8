/*
 * Draws a frame into an offscreen framebuffer, from which it can be shown in the window or read
 * back. Cameras with a target texture go first, then the main camera, then the overlay on top. All
 * the passes share one set of GPU assets, shaders and counters. `present` and `readPixels` both
 * use the resolved picture of the latest draw, and before the first draw they have nothing to work
 * on.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/gl/scene_pass.h"

namespace kickstand {

namespace {

constexpr long kMeshPatience = 60; ///< Frames; the scenery left behind on a ride gives its memory back.

} // namespace

struct Renderer::State {
    void drawRenderTextures(Graphics& graphics);
    void drawScreen(Graphics& graphics);
    void drawOverlay(const Overlay& overlay);

    bool antialiasing = !isSoftwareRasteriser();
    RenderStats stats;
    GpuAssets assets;
    Shaders shaders;
    // The pass is built from the three members above, so it has to be declared after them.
    ScenePass scenePass{assets, shaders, stats};
    std::optional<Framebuffer> screen;
    Mesh overlayMesh;
    GpuMesh overlayCopy;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

// `State` is complete only in here, and the pointer needs that to delete it.
Renderer::~Renderer() = default;

void Renderer::setAntialiasing(bool on) {
    state_->antialiasing = on;
}

const RenderStats& Renderer::stats() const {
    return state_->stats;
}

void Renderer::draw(Graphics& graphics, const Overlay& overlay, Vec2 size) {
    State& state = *state_;
    // A minimised window can have no size, but a framebuffer needs at least one pixel each way.
    const int width = glm::max(1, roundToInt(size.x)), height = glm::max(1, roundToInt(size.y));
    std::optional<Framebuffer>& screen = state.screen;
    // A change of antialiasing takes effect here, at the next draw, by building the framebuffer
    // anew.
    if (!screen || screen->width() != width || screen->height() != height ||
        screen->antialiased() != state.antialiasing)
        screen.emplace(width, height, state.antialiasing);

    state.stats = {};
    state.assets.meshes.beginFrame(kMeshPatience);
    state.assets.textures.beginFrame();
    // Render textures come before the screen, so that surfaces that show them get this frame's
    // picture.
    state.drawRenderTextures(graphics);
    state.drawScreen(graphics);
    state.drawOverlay(overlay);
}

void Renderer::State::drawRenderTextures(Graphics& graphics) {
    graphics.cameras().forEach([&](const Camera& camera) {
        if (!camera.target)
            return;
        std::optional<Framebuffer>& target = assets.textures.of(camera.target).target;
        if (!target)
            target.emplace(camera.target->width, camera.target->height, antialiasing);
        scenePass.draw(graphics, camera, *target);
        target->resolve();
    });
}

void Renderer::State::drawScreen(Graphics& graphics) {
    if (const Camera* camera = graphics.mainCamera()) {
        scenePass.draw(graphics, *camera, *screen);
    } else {
        // Without a camera the screen is cleared to black, or the last frame would show through
        // behind the overlay.
        screen->bindForDrawing();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    screen->resolve();
}

void Renderer::State::drawOverlay(const Overlay& overlay) {
    overlayMesh.vertices.clear();
    for (const auto& [position, uv, color] : overlay.corners)
        overlayMesh.vertices.push_back({.position = Vec3(position, 0), .uv = uv, .color = color});
    overlayMesh.indices = overlay.indices;
    overlayCopy.upload(overlayMesh);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // A source factor of one expects colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    const Vec2 size(screen->width(), screen->height());
    // Pixels become clip space, with the origin at the lower left: on a screen 800 wide, x = 600
    // gives 600 * 2 / 800 - 1 = 0.5.
    shaders.setView({.viewProjection = transformMatrix({-1, -1, 0}, {}, Vec3(2.0f / size, 1))});

    std::size_t firstIndex = 0;
    for (const auto& [texture, clip, indexCount] : overlay.batches) {
        const glm::ivec2 low = glm::round(glm::clamp(Vec2(clip.x, clip.y), Vec2(0), size));
        // The upper corner is held at or above the lower one, since `glScissor` refuses a negative
        // size. On a screen 800 wide, a clip from 900 to 950 shrinks to nothing at 800.
        const glm::ivec2 high =
            glm::round(glm::clamp(Vec2(clip.x + clip.width, clip.y + clip.height), Vec2(low), size));
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        if (texture)
            assets.textures.of(texture).bind();
        shaders.use(texture ? kTextured : 0u, DrawUniforms::plain(Mat4(1)));
        overlayCopy.draw(firstIndex, indexCount);
        // Batches lie end to end in the indices, so their order must match that of the triangles.
        firstIndex += indexCount;
        stats.triangles += int(indexCount / 3);
        ++stats.drawCalls;
    }
    // Clears and blits obey the scissor too, so leaving it on would cut the next ones down to the
    // last batch's clip.
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::present() {
    if (const std::optional<Framebuffer>& screen = state_->screen) {
        const int width = screen->width(), height = screen->height();
        screen->bindForReading();
        // Framebuffer 0 is the window's own.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

Texture Renderer::readPixels() {
    const std::optional<Framebuffer>& screen = state_->screen;
    if (!screen)
        return {};
    Texture picture{.width = screen->width(), .height = screen->height(), .mipmapped = false};
    picture.pixels.resize(std::size_t(picture.width) * picture.height);
    screen->bindForReading();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Blending leaves odd alpha values behind, which would make a saved picture see-through.
    for (Color32& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

void Renderer::finish() {
    // Blocks until the GPU has carried out everything asked of it so far.
    glFinish();
}

} // namespace kickstand
