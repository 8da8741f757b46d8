#pragma once

#include "platform/render/gl/draw_list.h"
#include "platform/render/gl/gpu_assets.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/gl/sky.h"
#include "platform/render/renderer.h"

namespace kickstand {

/// Draws what a camera sees: the shadow map, solid things, the sky behind them, and then what is blended.
class ScenePass {
public:
    ScenePass(GpuAssets& assets, Shaders& shaders, RenderStats& stats)
        : assets_(assets), shaders_(shaders), stats_(stats) {}

    void draw(Graphics& graphics, const Camera& camera, const Framebuffer& target);

private:
    void drawShadowMap(const View& view, int size);
    void drawSurface(const DrawItem& item);
    void drawSky(const View& view, const Environment& environment);
    void drawTriangles(const MeshPtr& mesh, std::size_t firstIndex, std::size_t indexCount);

    GpuAssets& assets_;
    Shaders& shaders_;
    RenderStats& stats_;

    DrawList list_;
    std::optional<ShadowMap> shadowMap_;
    bool softShadows_ = false;
    const bool software_ = isSoftwareRasteriser();
    std::size_t unflushedTriangles_ = 0;

    std::optional<Sky> sky_;
    Environment skyEnvironment_; ///< What `sky_` was painted for.
    Vec3 skySun_;
};

} // namespace kickstand
