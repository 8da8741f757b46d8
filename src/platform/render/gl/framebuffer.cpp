/*
 * Makes the GL targets that scenes and sun shadows are drawn into. A plain Framebuffer draws
 * straight into its texture; an antialiased one draws into multisampled buffers, and resolve()
 * must run before the texture shows the result. Construction works through GL's current bindings,
 * so the order of its calls matters, and it leaves the new framebuffer bound. Sizes are fixed for
 * an object's life.
 */
#include "platform/render/gl/framebuffer.h"

namespace kickstand {

namespace {

constexpr int kSamples = 4; ///< Every ES 3 driver has this many.

GLuint makeTexture(GLenum format, int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    // There is a single level, so the filter is one that does not look for mipmaps. The texture
    // stays bound, which the constructors rely on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint makeBoundFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

// Attaches to whichever framebuffer is bound at the time.
GLuint attachRenderbuffer(GLenum attachment, GLenum format, int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

Framebuffer::Framebuffer(int width, int height, bool antialiased) : width_(width), height_(height) {
    texture_ = makeTexture(GL_RGBA8, width, height);
    resolved_ = makeBoundFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const int samples = antialiased ? kSamples : 0;
    if (antialiased) {
        sampled_ = makeBoundFramebuffer();
        sampledColor_ = attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    }
    // Goes to the sampled framebuffer if there is one, else to the resolved one. Its sample count
    // must match the colour's, or the framebuffer is incomplete; 0 means no multisampling.
    depth_ = attachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
}

Framebuffer::~Framebuffer() {
    // GL ignores the name 0, so the parts that a plain framebuffer never made need no check.
    glDeleteFramebuffers(1, &sampled_);
    glDeleteFramebuffers(1, &resolved_);
    glDeleteRenderbuffers(1, &sampledColor_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &texture_);
}

void Framebuffer::bindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, antialiased() ? sampled_ : resolved_);
    // The viewport belongs to the context and not to the framebuffer, so it is set with every
    // bind.
    glViewport(0, 0, width_, height_);
}

void Framebuffer::resolve() const {
    if (!antialiased())
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // Resolving samples needs equal rectangles on both sides. Depth is not copied, and the
    // resolved framebuffer has none of its own here, so later drawing into it is not depth tested.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap(int size) : size_(size) {
    texture_ = makeTexture(GL_DEPTH_COMPONENT16, size, size);
    // Sampling now returns the result of a depth comparison, and linear filtering blends
    // neighbouring results. In ES 3 a depth texture with a linear filter is incomplete without
    // this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    framebuffer_ = makeBoundFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::bindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
}

} // namespace kickstand
