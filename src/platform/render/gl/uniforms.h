// What the shaders are told. The declarations in shader_source.cpp mirror these, field for field.
#pragma once

#include "platform/core/math.h"

#include <glm/matrix.hpp>

namespace kickstand {

inline constexpr int kMostPointLights = 4;

/// Lights are added as squares of screen colours, which is near enough to real light and cheap to undo.
struct ViewUniforms {
    Mat4 viewProjection{1};
    Mat4 shadowMatrix{1}; ///< From world space to the shadow map's 0..1.
    Vec4 eye;
    Vec4 toSun{0, 1, 0, 0};
    Vec4 sunLight;
    Vec4 toFill{0, 1, 0, 0};
    Vec4 fillLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 zenith;  ///< w: the ceiling lamps.
    Vec4 horizon; ///< w: the fog's density.
    Vec4 ground;
    Vec4 fog{0, 0, 0,
             1}; ///< Scale and offset from distance to fog (xy), and to how much is still there (zw).
    Vec4 shadow; ///< Strength, a texel in uv, a texel in metres.
    Vec4 pointPositions[kMostPointLights]; ///< w: 1 / range².
    Vec4 pointLights[kMostPointLights];
};

struct DrawUniforms {
    /// The vertices' own colours, moved by `matrix`.
    static DrawUniforms plain(const Mat4& matrix) {
        const Mat4 rows = glm::transpose(matrix);
        return {.modelRows = {rows[0], rows[1], rows[2]}, .color = Vec4(1), .uvTransform = {1, 1, 0, 0}};
    }

    Vec4 modelRows[3];
    Vec4 normalScale; ///< 1 / scale²; w: 1 when two-sided.
    Vec4 color;
    Vec4 emission;    ///< w: 0 when additive, for fog must then darken.
    Vec4 uvTransform; ///< Scale and offset.
    Vec4 surface;     ///< Gloss, metal, 1 when fogged, 1 when opaque.
};

} // namespace kickstand
