#pragma once

#include "platform/render/overlay.h"

namespace kickstand {

class Graphics;

/// What the last frame sent to the GPU for its cameras and the screen interface.
struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;
    int shadowTriangles = 0; ///< The shadow map's are counted apart.
    int shadowDrawCalls = 0;
};

/// Draws frames with OpenGL ES 3. It needs a `Window` that outlives it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Smooth edges and softer shadows: on from the start with a GPU, and off with a software rasteriser.
    void setAntialiasing(bool on);

    /// Draws a frame of `size` pixels into the renderer's own picture.
    void draw(Graphics& graphics, const Overlay& overlay, Vec2 size);

    /// Copies the last frame to the window, ready for its `swap`.
    void present();

    /// The last frame.
    Texture readPixels();

    /// Waits until the last frame is really drawn, for measuring.
    void finish();

    const RenderStats& stats() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace kickstand
