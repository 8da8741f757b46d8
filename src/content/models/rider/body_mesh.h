#pragma once

#include "platform/render/mesh_renderer.h"

namespace kickstand {

/// Where each garment lies on a clothes texture. Round a limb, 0.25 is its inner side and 0.75 its outer.
struct ClothesPatch {
    static constexpr Rect trunk{0, 0.5f, 1, 0.5f};
    static constexpr Rect sleeve{0, 0.125f, 0.5f, 0.375f};
    static constexpr Rect leg{0.5f, 0.125f, 0.5f, 0.375f};

    // Plain colours.
    static constexpr Rect glove{0, 0, 0.25f, 0.125f};
    static constexpr Rect trim{0.25f, 0, 0.25f, 0.125f};
    static constexpr Rect boot{0.5f, 0, 0.25f, 0.125f};
    static constexpr Rect rubber{0.75f, 0, 0.25f, 0.125f};
};

/// The rider from the collar down, at rest. The skin counts bones as `Bone` does.
struct BodyMesh {
    Mesh mesh;
    Mesh limbs; ///< The same vertices, with only the triangles of the arms and the legs.
    Skin skin;
};

BodyMesh makeBodyMesh();

} // namespace kickstand
