#pragma once

#include "platform/render/gl/framebuffer.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

#include <limits>
#include <optional>
#include <unordered_map>

namespace kickstand {

/// Whether the processor is doing the GPU's work, so that niceties are too dear.
bool isSoftwareRasteriser();

/// Vertices and indices on the GPU.
class GpuMesh {
public:
    GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    void upload(const Mesh& mesh);
    void draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    GLuint layout_ = 0;
    GLuint buffers_[2] = {};
    bool filled_ = false;
};

/// A texture on the GPU: a copy of its pixels, or what a camera has drawn into it.
class GpuTexture {
public:
    GpuTexture() { glGenTextures(1, &copy_); }
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture() { glDeleteTextures(1, &copy_); }

    /// Frees the pixels of a texture that lets it.
    void upload(const Texture& texture);
    void bind() const { glBindTexture(GL_TEXTURE_2D, target ? target->texture() : copy_); }

    std::optional<Framebuffer> target;

private:
    GLuint copy_ = 0;
};

/// The GPU's copies of one kind of asset: made on first use, renewed with its version, and freed after it.
template <class Asset, class Copy>
class GpuCopies {
public:
    Copy& of(const std::shared_ptr<const Asset>& asset) {
        Entry& entry = entries_[asset.get()];
        // An owner that has expired was another asset at the same address.
        if (entry.owner.expired() || entry.version != asset->version) {
            entry.owner = asset;
            entry.version = asset->version;
            entry.copy.upload(*asset);
        }
        entry.lastUse = frame_;
        return entry.copy;
    }

    /// Frees the copies of assets that are gone, and of those that have not been drawn for `patience` frames.
    void beginFrame(long patience = std::numeric_limits<long>::max()) {
        ++frame_;
        std::erase_if(entries_, [&](const auto& item) {
            return item.second.owner.expired() || frame_ - item.second.lastUse > patience;
        });
    }

private:
    struct Entry {
        std::weak_ptr<const Asset> owner;
        unsigned version = 0;
        long lastUse = 0;
        Copy copy;
    };

    std::unordered_map<const Asset*, Entry> entries_;
    long frame_ = 0;
};

struct GpuAssets {
    GpuCopies<Mesh, GpuMesh> meshes;
    GpuCopies<Texture, GpuTexture> textures;
};

} // namespace kickstand
