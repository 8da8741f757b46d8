/*
 * Holds the GLSL that Shaders joins into programs: a generated header of defines, the common
 * piece, then the main function of one stage. Every feature is a define of 0 or 1, so the blocks
 * under #if decide what a variant computes and passes on. Both stages share one lighting function:
 * a vertex-lit variant runs it per vertex and interpolates the results, a per-pixel one runs it in
 * the fragment stage. Light is summed as squares and rooted at the end, and pixels leave with
 * colour multiplied by alpha.
 */
#include "platform/render/gl/shaders.h"

namespace kickstand {

// The macros index draw by position, so its eight vectors must keep the order of DrawUniforms. The
// View block holds only mat4 and vec4 members, which std140 packs without gaps, so ViewUniforms
// can be copied in as bytes. In lighting, squares add up: colours 0.6 and 0.8 give 0.36 + 0.64,
// whose root is 1. A point light fades with the cube of 1 - distance² / range², about 0.42 at half
// its range and 0 from the range on. The added 0.001 keeps inversesqrt finite when a light touches
// the surface.
const char* const kCommonSource = R"glsl(
precision highp float;

layout(std140) uniform View {
    mat4 viewProjection, shadowMatrix;
    vec4 eye, toSun, sunLight, toFill, fillLight, skyLight, groundLight, zenith, horizon, ground, fog, shadow;
    vec4 pointPositions[POINT_LIGHTS], pointLights[POINT_LIGHTS];
};

uniform vec4 draw[8];
#define normalScale draw[3].xyz
#define twoSided    (draw[3].w > 0.5)
#define tint        draw[4]
#define emission    draw[5].rgb
#define fogColor    (horizon.rgb * draw[5].w)
#define uvTransform draw[6]
#define gloss       draw[7].x
#define metal       draw[7].y
#define fogged      draw[7].z
#define opaque      draw[7].w

#define VERTEX_LIT (LIT == 1 && PER_PIXEL == 0)

VARYING vec4 color;
#if TEXTURED
VARYING vec2 uv;
#endif
#if IN_WORLD
VARYING vec3 fromEye;
#endif
#if PER_PIXEL
VARYING vec3 normal;
#endif
#if VERTEX_LIT && GLOSSY
VARYING vec3 sheen;
#endif
#if VERTEX_LIT && SHADOWED
VARYING vec3 colorInShade;
#endif
#if SHADOWED
VARYING vec3 shadowPoint;
#endif

float saturated(float x) { return clamp(x, 0.0, 1.0); }

// Close to pow(cosine, 2 * sharpness), without the logarithm.
float highlight(float cosine, float sharpness) {
    float x = max(cosine, 0.0);
    x /= sharpness - sharpness * x + x;
    return x * x;
}

// What a mirror shows in a direction: a bright sky over a dark horizon line is what makes chrome read.
vec3 surroundings(vec3 direction, float blur) {
    vec3 sky = mix(horizon.rgb * 1.1, mix(zenith.rgb, horizon.rgb, 0.25), saturated(direction.y * 1.3));
    // A room has light and dark walls by turns, and a ring of lamps above them.
    float darkWall = saturated(direction.x * direction.z / blur + 0.5);
    float lampRow = saturated((0.09 + blur * 0.5 - abs(direction.y - 0.5)) / blur);
    sky = mix(sky, sky * (1.0 - 0.7 * darkWall) + lampRow * (2.6 - 3.0 * blur), zenith.w);
    vec3 below = ground.rgb * (0.2 - 0.9 * direction.y);
    return mix(below, sky, saturated((direction.y + 0.12) / blur * 0.5 + 0.5));
}

// A surface shows its own colour times `gain`, plus `sheen`.
struct Lighting {
    vec3 gain, sheen;
};

Lighting lighting(vec3 n, vec3 offset, float sunlit) {
    float facingSun = dot(n, toSun.xyz);
    vec3 light = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5);
    float bounced = 0.14 * max(-facingSun, 0.0); // keeps the shaded sides of a thing apart
    light += sunLight.rgb * (max(facingSun, 0.0) * sunlit + bounced);
    light += fillLight.rgb * max(dot(n, toFill.xyz), 0.0);

#if GLOSSY
    vec3 view = normalize(offset);
    vec3 mirrored = reflect(view, n);
    // Vertices lie too far apart to catch anything sharp.
    float polish = gloss * gloss * (PER_PIXEL == 1 ? 1.0 : 0.65);
    float sharpness = 2.0 + (PER_PIXEL == 1 ? 70.0 : 40.0) * polish * polish;
    vec3 glint = sunLight.rgb * (highlight(dot(mirrored, toSun.xyz), sharpness) * sunlit * saturated(facingSun * 6.0));
    glint += fillLight.rgb * highlight(dot(mirrored, toFill.xyz), sharpness);
#endif

#if POINT_LIT
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = pointPositions[i].xyz - offset;
        float squared = dot(toLight, toLight) + 0.001;
        float reach = max(1.0 - squared * pointPositions[i].w, 0.0);
        vec3 arriving = pointLights[i].rgb * (reach * reach * reach);
        toLight *= inversesqrt(squared);
        light += arriving * saturated(dot(n, toLight) * 0.85 + 0.15);
#if GLOSSY
        glint += arriving * highlight(dot(mirrored, toLight), sharpness);
#endif
    }
#endif

    Lighting result = Lighting(sqrt(light), vec3(0.0));
#if GLOSSY
    vec3 mirror = surroundings(mirrored, mix(0.7, 0.05, sqrt(polish)));
    float grazing = 1.0 - saturated(-dot(view, n));
    float fresnel = gloss * gloss * (0.12 + 0.5 * grazing * grazing * grazing) * (1.0 - metal);
    result.gain = mix(result.gain * (1.0 - fresnel), mirror * 1.1 + glint * 0.4, metal * (0.5 + 0.42 * gloss));
    result.sheen = mirror * fresnel + glint * (gloss * (0.15 + 0.9 * polish));
#endif
    return result;
}
)glsl";

// Multiplying a vector by modelRows takes its dot product with each matrix row; the 0 as fourth
// component keeps translation out of normals. The 1e-9 gives a zero normal some length to
// normalise. LIT variants need IN_WORLD as well, since lighting reads fromEye. colorInShade has to
// be computed before color is multiplied by the full gain, or the light would count twice. With a
// shadow strength of 0.6 it keeps 0.4 of the direct sunlight, and the fragment stage mixes between
// the two colours.
const char* const kVertexSource = R"glsl(
layout(location = 0) in vec4 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;

void main() {
    mat3x4 modelRows = mat3x4(draw[0], draw[1], draw[2]);
    vec3 position = vertexPosition * modelRows;
    gl_Position = viewProjection * vec4(position, 1.0);
    color = vertexColor * clamp(tint, 0.0, 1.0);
#if TEXTURED
    uv = vertexUv * uvTransform.xy + uvTransform.zw;
#endif
#if IN_WORLD
    fromEye = position - eye.xyz;
#endif

#if LIT
    vec3 n = normalize(vec4(vertexNormal * normalScale, 0.0) * modelRows + 1e-9);
#if PER_PIXEL
    normal = n;
#else
    if (twoSided && dot(n, fromEye) > 0.0)
        n = -n;
#if SHADOWED
    colorInShade = color.rgb * lighting(n, fromEye, 1.0 - shadow.x).gain;
#endif
    Lighting lit = lighting(n, fromEye, 1.0);
    color.rgb *= lit.gain;
#if GLOSSY
    sheen = lit.sheen;
#endif
#endif
#if SHADOWED
    // Looking up a little off the surface keeps it from shadowing itself.
    shadowPoint = (shadowMatrix * vec4(position + n * shadow.z, 1.0)).xyz;
#endif
#endif
}
)glsl";

// inSunlight lets shadows fade out at the border of the map: the largest offset from its middle
// counts as shade up to about 0.417, as 0.4 lit at 0.45, and as fully lit from 0.5 on, so points
// outside the map are never dark. Soft shadows average four lookups on a tilted cross about one
// texel wide each way. Opaque surfaces have their alpha raised to 1 before distance lowers it, so
// only melting thins them. DEPTH_ONLY variants write no colour at all.
const char* const kFragmentSource = R"glsl(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
out vec4 pixel;

#if SHADOWED
float inSunlight() {
#if SOFT_SHADOWED
    vec3 a = vec3(0.9, 0.35, 0.0) * shadow.y, b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                        texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b));
#else
    float lit = texture(shadowMap, shadowPoint);
#endif
    vec3 fromMiddle = abs(shadowPoint - 0.5);
    return max(lit, saturated(max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z) * 12.0 - 5.0));
}
#endif

void main() {
#if !DEPTH_ONLY
    vec4 surface = color;
#if VERTEX_LIT && SHADOWED
    surface.rgb = mix(colorInShade, color.rgb, inSunlight());
#endif
#if TEXTURED
    surface *= texture(picture, uv);
#endif

#if PER_PIXEL
#if SHADOWED
    float sunlit = mix(1.0, inSunlight(), shadow.x);
#else
    float sunlit = 1.0;
#endif
    Lighting lit = lighting(normalize(gl_FrontFacing ? normal : -normal), fromEye, sunlit);
    surface.rgb = surface.rgb * lit.gain + lit.sheen;
#elif VERTEX_LIT && GLOSSY
    surface.rgb += sheen;
#endif

#if IN_WORLD
    // Near the far plane alpha falls to nothing, and the sky, drawn afterwards, fills in what is missing.
    float away = length(fromEye) * fogged;
    surface.rgb = mix(min(surface.rgb + emission, 1.0), fogColor, saturated(away * fog.x + fog.y) * horizon.w);
    surface.a = max(surface.a, opaque) * saturated(away * fog.z + fog.w);
#endif
    pixel = vec4(surface.rgb * surface.a, surface.a);
#endif
}
)glsl";

} // namespace kickstand
