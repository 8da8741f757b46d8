/*
 * Builds shader programs on demand and caches them by their feature bits. Shaders::use links a
 * missing variant from two stages, makes it current and sends the draw uniforms; setView fills the
 * one uniform buffer that all variants read, so it has to run before the draws that depend on it.
 */
#include "platform/render/gl/shaders.h"

#include <fmt/core.h>

#include <stdexcept>

namespace kickstand {

namespace {

/// In the order of the `ShaderFeature` bits.
constexpr const char* kFeatureNames[] = {"TEXTURED",  "IN_WORLD", "LIT",           "PER_PIXEL", "GLOSSY",
                                         "POINT_LIT", "SHADOWED", "SOFT_SHADOWED", "DEPTH_ONLY"};

void attachStage(GLuint program, GLenum stage, unsigned features) {
    const bool vertex = stage == GL_VERTEX_SHADER;
    std::string header = fmt::format("#version 300 es\n#define VARYING {}\n#define POINT_LIGHTS {}\n",
                                     vertex ? "out" : "in", kMostPointLights);
    // Every name is defined, even as 0, because GLSL ES rejects an undefined name in #if. Features
    // 5 gives TEXTURED 1, IN_WORLD 0, LIT 1 and 0 for the rest.
    for (unsigned bit = 0; bit < std::size(kFeatureNames); ++bit)
        header += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);

    const char* pieces[] = {header.c_str(), kCommonSource, vertex ? kVertexSource : kFragmentSource};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char report[1024] = {};
        glGetShaderInfoLog(shader, sizeof report, nullptr, report);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", report));
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached to the program.
    glDeleteShader(shader);
}

} // namespace

Shaders::Shaders() {
    glGenBuffers(1, &viewBuffer_);
}

Shaders::~Shaders() {
    glUseProgram(0);
    for (const auto& [features, program] : programs_)
        glDeleteProgram(program.name);
    glDeleteBuffers(1, &viewBuffer_);
}

Shaders::Program Shaders::link(unsigned features) {
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, features);
    attachStage(program, GL_FRAGMENT_SHADER, features);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char report[1024] = {};
        glGetProgramInfoLog(program, sizeof report, nullptr, report);
        throw std::runtime_error(fmt::format("The graphics driver refused a program: {}", report));
    }
    // glUniform1i writes to the program in use, so this one must be bound first. The picture
    // sampler keeps its default, unit 0.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "shadowMap"), kShadowTextureUnit);
    return {program, glGetUniformLocation(program, "draw")};
}

void Shaders::setView(const ViewUniforms& view) {
    // Binding point 0 is where a uniform block reads from unless told otherwise, so no program
    // needs to be pointed at it.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

void Shaders::use(unsigned features, const DrawUniforms& draw) {
    // A new entry has name 0, which no real program has. If linking throws, the entry stays at 0
    // and the next use tries again.
    Program& program = programs_[features];
    if (!program.name)
        program = link(features);
    if (current_ != program.name)
        glUseProgram(current_ = program.name);
    glUniform4fv(program.drawUniforms, sizeof draw / sizeof(Vec4), reinterpret_cast<const float*>(&draw));
}

} // namespace kickstand
