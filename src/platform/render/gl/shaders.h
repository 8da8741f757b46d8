#pragma once

#include "platform/render/gl/uniforms.h"

#include <epoxy/gl.h>

#include <unordered_map>

namespace kickstand {

/// Every program is a variant of one source, chosen by these bits, so that a pixel pays only for what it
/// shows.
enum ShaderFeature : unsigned {
    kTextured = 1 << 0,
    kInWorld = 1 << 1, ///< Has fog. Without it, colours go to the screen as they are.
    kLit = 1 << 2,
    kPerPixel = 1 << 3,
    kGlossy = 1 << 4,
    kPointLit = 1 << 5,
    kShadowed = 1 << 6,
    kSoftShadowed = 1 << 7,
    kDepthOnly = 1 << 8,
};

inline constexpr int kShadowTextureUnit = 1;

extern const char* const kCommonSource;
extern const char* const kVertexSource;
extern const char* const kFragmentSource;

/// Compiles variants when they are first needed, and feeds them.
class Shaders {
public:
    Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;
    ~Shaders();

    void setView(const ViewUniforms& view);
    void use(unsigned features, const DrawUniforms& draw);

private:
    struct Program {
        GLuint name = 0;
        GLint drawUniforms = -1;
    };

    static Program link(unsigned features);

    std::unordered_map<unsigned, Program> programs_;
    GLuint viewBuffer_ = 0;
    GLuint current_ = 0;
};

} // namespace kickstand
