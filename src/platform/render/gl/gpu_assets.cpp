/*
 * Copies meshes and textures into GL objects and draws the meshes. A GpuMesh sets up its vertex
 * layout once, after which upload() only refills the buffers and draw() needs nothing but the
 * layout bound. Textures get mipmaps on request, with cheaper filtering when GL runs on the CPU.
 * All of it needs a current GL context.
 */
#include "platform/render/gl/gpu_assets.h"

#include <cstddef>
#include <string_view>

namespace kickstand {

namespace {

/// GL takes an offset into the bound buffer in place of a pointer.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void describeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour of 255 reaches the shader as 1.0; floats pass unchanged.
    // The offset refers to the array buffer bound at this moment, which the layout remembers.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          bufferOffset(offset));
}

template <class T>
void fillBuffer(GLenum kind, const std::vector<T>& items, GLenum usage) {
    glBufferData(kind, GLsizeiptr(items.size() * sizeof(T)), items.data(), usage);
}

// Works on the bound texture, whose first level must already be filled.
void makeMipmaps() {
    glGenerateMipmap(GL_TEXTURE_2D);
    const bool cheap = isSoftwareRasteriser();
    // The cheap filter reads one mipmap level per sample, where the other blends two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    cheap ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    if (!cheap && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4);
}

} // namespace

bool isSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (std::string_view known : {"llvmpipe", "softpipe"})
        if (name.find(known) != name.npos)
            return true;
    return false;
}

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(2, buffers_);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // The layout also records this binding, so it has to be bound first, and draw() need not bind
    // the indices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    describeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    describeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(2, buffers_);
}

void GpuMesh::upload(const Mesh& mesh) {
    // A mesh uploaded a second time is taken to be one that keeps changing, so GL is told to
    // expect short-lived data.
    const GLenum usage = filled_ ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    filled_ = true;
    glBindVertexArray(layout_);
    // Unlike the index buffer, the array buffer is not part of the layout, and must be bound here
    // by hand.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    fillBuffer(GL_ARRAY_BUFFER, mesh.vertices, usage);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, usage);
}

void GpuMesh::draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout_);
    // GL wants the start in bytes: first index 30 becomes offset 120.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   bufferOffset(firstIndex * sizeof(std::uint32_t)));
}

void GpuTexture::upload(const Texture& texture) {
    target.reset();
    // Textures from makeRenderTexture() have no pixels, nor do those freed by an earlier upload;
    // for these the GL copy is left as it is.
    if (texture.pixels.empty())
        return;
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, copy_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The default filter expects mipmaps, and a texture without them would be incomplete;
    // makeMipmaps() replaces this one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (texture.mipmapped)
        makeMipmaps();
    // Every texture is made as a changeable one, and only its maker may ask for this.
    if (texture.freedOnUpload)
        std::vector<Color32>().swap(const_cast<Texture&>(texture).pixels);
}

} // namespace kickstand
