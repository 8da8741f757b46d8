#pragma once

#include "platform/render/environment.h"
#include "platform/render/mesh.h"

namespace kickstand {

/// The sky as coloured triangles on the unit sphere, nearest first: each is drawn under those before it.
struct Sky {
    Sky(const Environment& environment, Vec3 toSun);

    MeshPtr hills;
    MeshPtr clouds;
    MeshPtr dome; ///< With the sun.
};

} // namespace kickstand
