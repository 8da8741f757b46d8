#pragma once

#include <epoxy/gl.h>

namespace kickstand {

/// Colour and depth to draw into. The colour ends up in a texture.
class Framebuffer {
public:
    Framebuffer(int width, int height, bool antialiased);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    int width() const { return width_; }
    int height() const { return height_; }
    bool antialiased() const { return sampled_ != 0; }
    GLuint texture() const { return texture_; }

    void bindForDrawing() const;

    /// Averages the samples into the texture, which further drawing then goes to.
    void resolve() const;

    void bindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_); }

private:
    int width_;
    int height_;
    GLuint texture_ = 0;
    GLuint resolved_ = 0;
    GLuint sampled_ = 0;
    GLuint sampledColor_ = 0;
    GLuint depth_ = 0;
};

/// Depth as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    int size() const { return size_; }
    GLuint texture() const { return texture_; }
    void bindForDrawing() const;

private:
    int size_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

} // namespace kickstand
