#include "platform/render/renderer.h"

namespace kickstand {

struct Renderer::State {
    RenderStats stats;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}
Renderer::~Renderer() = default;
void Renderer::setAntialiasing(bool) {}
void Renderer::draw(Graphics&, const Overlay&, Vec2) {}
void Renderer::present() {}
void Renderer::finish() {}

Texture Renderer::readPixels() {
    return {};
}

const RenderStats& Renderer::stats() const {
    return state_->stats;
}

} // namespace kickstand
