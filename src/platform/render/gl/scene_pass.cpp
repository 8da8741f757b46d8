/*
 * Draws one camera's view in a fixed order: shadow map, opaque items, sky, blended items.
 * ScenePass::draw builds the View, gathers its items and sets the GL state each stage relies on,
 * so the stages cannot be reordered freely. Surfaces and sky layers both end in drawTriangles,
 * which counts them and paces the flushes, while shadow casters are drawn and counted apart. The
 * shadow map and the sky meshes outlive a call and are rebuilt when their inputs change.
 */
#include "platform/render/gl/scene_pass.h"

#include "platform/render/camera.h"

#include <glm/matrix.hpp>

namespace kickstand {

namespace {

constexpr int kFineShadowMap = 2048;
constexpr int kCoarseShadowMap = 1024;
constexpr std::size_t kTrianglesPerFlush = 3000;

void setEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Normals need the inverse of the scale, but the shader multiplies them by the model matrix, so
// each axis is first divided by its squared length. An axis scaled by 2 gets 1/4 here and 2 from
// the matrix, which leaves 1/2. The floor of 1e-12 keeps an axis scaled to nothing from dividing
// by zero.
DrawUniforms uniformsOf(const Mat4& matrix, const Material& material) {
    DrawUniforms draw = DrawUniforms::plain(matrix);
    for (int axis = 0; axis < 3; ++axis)
        draw.normalScale[axis] = 1 / glm::max(dot(matrix[axis], matrix[axis]), 1e-12f);
    draw.normalScale.w = material.twoSided;
    const Color &color = material.color, &emission = material.emission;
    draw.color = {color.r, color.g, color.b, color.a};
    draw.emission = {emission.r, emission.g, emission.b, material.blending != Blending::Additive};
    draw.uvTransform = Vec4(material.textureScale, material.textureOffset);
    draw.surface = {material.gloss, material.metal, material.fogged, material.blending == Blending::Opaque};
    return draw;
}

} // namespace

void ScenePass::draw(Graphics& graphics, const Camera& camera, const Framebuffer& target) {
    softShadows_ = target.antialiased();
    const int shadowMapSize = camera.target ? 0 : softShadows_ ? kFineShadowMap : kCoarseShadowMap;
    const View view(graphics, camera, shadowMapSize);
    list_.gather(graphics, view);

    // The previous call ends with depth writes off, and glClear obeys that mask, so it must be on
    // again before either depth buffer is cleared.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (view.sunProjection)
        drawShadowMap(view, shadowMapSize);

    target.bindForDrawing();
    const Color behind =
        view.hasSky ? colors::clear : camera.background.value_or(graphics.environment().horizon);
    glClearColor(behind.r, behind.g, behind.b, behind.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Must follow the shadow pass, which fills the same uniform buffer with the sun's projection
    // and sets its own polygon offset. The negative offset below pulls decals towards the viewer.
    shaders_.setView(view.uniforms);
    glPolygonOffset(-1, -4);
    for (const DrawItem& item : list_.opaque)
        drawSurface(item);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    if (view.hasSky)
        drawSky(view, graphics.environment());
    for (const DrawItem& item : list_.blended) {
        // The shader has already multiplied colour by alpha, hence GL_ONE for the source.
        glBlendFunc(GL_ONE, item.material->blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        drawSurface(item);
    }
    list_.clear();
}

void ScenePass::drawShadowMap(const View& view, int size) {
    if (!shadowMap_ || shadowMap_->size() != size)
        shadowMap_.emplace(size);
    shadowMap_->bindForDrawing();
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);

    shaders_.setView({.viewProjection = *view.sunProjection});
    for (const DrawItem& item : list_.shadowCasters) {
        shaders_.use(kDepthOnly, DrawUniforms::plain(item.matrix));
        assets_.meshes.of(item.mesh).draw(item.firstIndex, item.indexCount);
        stats_.shadowTriangles += int(item.indexCount / 3);
        ++stats_.shadowDrawCalls;
    }

    // The map stays bound on its own unit. Unit 0 must be active again afterwards, because
    // GpuTexture::bind uses whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->texture());
    glActiveTexture(GL_TEXTURE0);
}

void ScenePass::drawSurface(const DrawItem& item) {
    const Material& material = *item.material;
    // A mirroring matrix, such as a scale of (-1, 1, 1) with determinant -1, reverses the winding.
    // Without the switch its outer faces would be culled, and gl_FrontFacing would turn per-pixel
    // normals the wrong way.
    const bool mirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    setEnabled(GL_CULL_FACE, !material.twoSided);
    setEnabled(GL_POLYGON_OFFSET_FILL, material.decal);
    if (material.texture)
        assets_.textures.of(material.texture).bind();

    const bool soft = softShadows_ && item.features & kShadowed;
    shaders_.use(item.features | (soft ? kSoftShadowed : 0u), uniformsOf(item.matrix, material));
    drawTriangles(item.mesh, item.firstIndex, item.indexCount);
}

void ScenePass::drawSky(const View& view, const Environment& environment) {
    // Rotation only turns the cloud layer at draw time, so it is left out of the comparison;
    // drifting clouds would otherwise repaint the sky every frame.
    Environment unturned = environment;
    unturned.skyRotation = 0;
    const Vec3 toSun(view.uniforms.toSun);
    if (!sky_ || unturned != skyEnvironment_ || toSun != skySun_) {
        sky_.emplace(unturned, toSun);
        skyEnvironment_ = unturned;
        skySun_ = toSun;
    }

    // The sphere stands where things begin to melt: depth spares every nearer pixel, and beyond it the sky
    // makes up whatever alpha is missing.
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Each layer fills only the alpha still missing: over a pixel at 0.7 an opaque hill adds 0.3
    // of itself, and the clouds and dome after it add nothing.
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    const Vec3 radius(view.camera.farClip * kMeltingDistance * 0.99f);
    const auto drawLayer = [&](const MeshPtr& layer, float turn) {
        shaders_.use(0, DrawUniforms::plain(transformMatrix(view.eye.position, euler(0, turn, 0), radius)));
        drawTriangles(layer, 0, layer->indices.size());
    };
    drawLayer(sky_->hills, 0);
    drawLayer(sky_->clouds, environment.skyRotation);
    drawLayer(sky_->dome, 0);
}

void ScenePass::drawTriangles(const MeshPtr& mesh, std::size_t firstIndex, std::size_t indexCount) {
    assets_.meshes.of(mesh).draw(firstIndex, indexCount);
    stats_.triangles += int(indexCount / 3);
    ++stats_.drawCalls;

    // A software rasteriser's threads sit idle until they are handed what has been sent so far.
    unflushedTriangles_ += indexCount / 3;
    if (software_ && unflushedTriangles_ >= kTrianglesPerFlush) {
        glFlush();
        unflushedTriangles_ = 0;
    }
}

} // namespace kickstand
