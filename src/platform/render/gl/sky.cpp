/*
 * Paints the sky once as vertex-coloured meshes, from an Environment and the direction to the sun.
 * SkyPainter builds hills, clouds and dome out of grids made by addSheet, whose callback gives the
 * position and colour at each column and row. Triangles added earlier cover later ones, so the
 * order within a mesh matters as much as the order of the meshes. Hills, town and clouds take some
 * of their colour from skyColor, which ties them to the dome behind.
 */
#include "platform/render/gl/sky.h"

#include "platform/core/random.h"

namespace kickstand {

namespace {

constexpr float kFeather = 0.12f; ///< Degrees over which an outline fades, in place of antialiasing.

/// Angles in degrees: to the right of the z axis, and above the horizon.
Vec3 direction(float bearing, float elevation) {
    return euler(-elevation, bearing, 0) * kForward;
}

/// Adds a sheet of (columns + 1) × (rows + 1) vertices.
template <class VertexAt>
void addSheet(Mesh& mesh, int columns, int rows, VertexAt vertexAt) {
    const auto first = std::uint32_t(mesh.vertices.size());
    // Vertices are stored column by column with rows rising, and callbacks may rely on that order:
    // addRidge works out a column's height at row 0 and reuses it for the rows above.
    for (int column = 0; column <= columns; ++column)
        for (int row = 0; row <= rows; ++row)
            mesh.vertices.push_back(vertexAt(column, row));
    // The next column starts rows + 1 vertices later. With 2 rows, each cell is the triangles 0,
    // 1, 4 and 0, 4, 3, counted from its first corner.
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            for (int corner : {0, 1, rows + 2, 0, rows + 2, rows + 1})
                mesh.indices.push_back(first + column * (rows + 1) + row + corner);
}

class SkyPainter {
public:
    SkyPainter(const Environment& environment, Vec3 toSun) : environment_(environment), toSun_(toSun) {}

    Mesh hills() {
        Mesh mesh;
        // Nearer first: what is drawn first hides what comes after.
        if (environment_.hillHeight > 0)
            addRidge(mesh, 0.5f, 0.3f, 0.1f);
        if (environment_.townTo > environment_.townFrom)
            addTown(mesh);
        if (environment_.hillHeight > 0)
            addRidge(mesh, 1, 0.58f, 0);
        return mesh;
    }

    Mesh clouds() {
        Mesh mesh;
        for (int i = 0; i < environment_.clouds; ++i) {
            // Steps of 0.618, wrapped at 1, spread the heights without clumping: 0, 0.618, 0.236,
            // 0.854. Squaring then crowds the clouds towards the horizon, so 0.618 ends up near 16
            // degrees rather than 21.
            const float height = wrap(i * 0.618f, 1);
            addCloud(mesh, (i + random_.real(0, 0.6f)) * 360 / environment_.clouds,
                     lerp(7, 30, height * height), lerp(1.5f, 3.4f, height) * random_.real(0.8f, 1.2f));
        }
        return mesh;
    }

    Mesh dome() {
        // Rows lie closer together near the horizon, where the colour changes fastest.
        constexpr float kElevations[] = {-90, -45, -15, 0, 4, 9, 15, 22, 30, 40, 52, 68, 90};
        constexpr int kColumns = 32;
        Mesh mesh;
        // The sun goes in before the dome, which would otherwise fill its pixels first.
        if (environment_.sunDisc > 0)
            addSun(mesh);
        addSheet(mesh, kColumns, std::size(kElevations) - 1, [&](int column, int row) {
            const Vec3 point = direction(column * 360.0f / kColumns, kElevations[row]);
            return Vertex{.position = point, .color = skyColor(point)};
        });
        return mesh;
    }

private:
    Color skyColor(Vec3 towards) const {
        // low is 1 at the horizon and below it, and 0 straight up. At 30 degrees it is 0.5, so the
        // cube leaves an eighth of the horizon's colour. The direction must have unit length.
        const float low = 1 - clamp01(towards.y);
        const Color clear = lerp(environment_.zenith, environment_.horizon, low * low * low);
        const float nearSun = clamp01(dot(towards, toSun_));
        const float glow = 0.45f * std::pow(nearSun, 24.0f) + 0.75f * nearSun * nearSun * std::pow(low, 4.0f);
        // Blue and gold would mix to grey, so the glow is lifted on the way.
        return lerp(clear, environment_.sunGlow, glow).shaded(1 + 0.4f * glow * (1 - glow));
    }

    void addSun(Mesh& mesh) const {
        // Radii are multiples of sunDisc: the disc is solid to 0.9, softens to 1.1 and trails off
        // as a halo that reaches zero alpha at 5.
        constexpr float kRadii[] = {0, 0.9f, 1.1f, 2, 5};
        constexpr float kAlphas[] = {1, 1, 0.65f, 0.3f, 0};
        constexpr int kSpokes = 20;
        const Color white = lerp(environment_.sunGlow, colors::white, 0.8f);
        addSheet(mesh, kSpokes, std::size(kRadii) - 1, [&](int spoke, int ring) {
            // Tilts forward by the ring's radius, rolls it round to the spoke, and only then turns
            // the whole figure towards the sun.
            const Quat out =
                euler(0, 0, spoke * 360.0f / kSpokes) * euler(kRadii[ring] * environment_.sunDisc, 0, 0);
            return Vertex{.position = lookRotation(toSun_) * out * kForward,
                          .color = (ring < 2 ? white : environment_.sunGlow).withAlpha(kAlphas[ring])};
        });
    }

    /// `haze` is how much of the sky's colour it has taken on; `treetops` roughens its outline, in degrees.
    void addRidge(Mesh& mesh, float height, float haze, float treetops) {
        // Both counts are even, so the first and last columns get no treetop, and the outline
        // closes on itself. The waves below close too, as they run a whole number of times round
        // the circle.
        const int columns = treetops > 0 ? 300 : 100;
        const Vec3 phase(random_.real(0, 6), random_.real(0, 6), random_.real(0, 6));
        float top = 0;
        addSheet(mesh, columns, 2, [&](int column, int row) {
            const float turn = 2 * kPi * column / columns;
            if (row == 0) {
                const float roll = 0.6f + 0.2f * std::sin(3 * turn + phase.x) +
                                   0.14f * std::sin(7 * turn + phase.y) +
                                   0.06f * std::sin(17 * turn + phase.z);
                top = environment_.hillHeight * height * roll + (column % 2) * random_.real(0, 2 * treetops);
            }
            // The foot reaches 2 degrees below the horizon and takes the sky's colour there, while
            // the last row fades to nothing over kFeather.
            const float elevations[] = {-2, top, top + kFeather};
            const Vec3 point = direction(degrees(turn), elevations[row]);
            const Color color =
                lerp(environment_.hillColor, skyColor(direction(degrees(turn), 0)), row == 0 ? 1 : haze);
            return Vertex{.position = point, .color = color.withAlpha(row == 2 ? 0 : 1)};
        });
    }

    /// Blocks and towers side by side, tallest in the middle, in the haze of the distance.
    void addTown(Mesh& mesh) {
        const float from = environment_.townFrom, to = environment_.townTo;
        for (float left = from; left < to;) {
            const float width = random_.real(0.25f, 1.1f), right = std::min(left + width, to);
            // Is 1 for a block at the town's centre and falls to 0 at its ends. In a town from 10
            // to 50 degrees, a block from 10 to 11 gets 0.025, which limits its height to about
            // 0.46 of townHeight.
            const float middle = 1 - std::abs((left + right) / (to - from) - (to + from) / (to - from));
            const float height = environment_.townHeight * random_.real(0.15f, 0.45f + 0.55f * middle);
            const float haze = random_.real(0.15f, 0.45f);
            const Color color = lerp(environment_.townColor, skyColor(direction(left, 0)), haze);
            const float edges[] = {left, right};
            addSheet(mesh, 1, 2, [&](int column, int row) {
                const float elevations[] = {-2, height, height + kFeather};
                return Vertex{.position = direction(edges[column], elevations[row]),
                              .color = color.withAlpha(row == 2 ? 0 : 1)};
            });
            left = right + (random_.chance(0.3f) ? random_.real(0.1f, 0.6f) : 0);
        }
    }

    /// A row of round puffs on a flat base; `size` is its height in degrees.
    void addCloud(Mesh& mesh, float bearing, float elevation, float size) {
        constexpr int kColumns = 30, kPuffs = 5;
        const float halfWidth = random_.real(2, 2.8f);
        Vec2 puffs[kPuffs]; // place and radius
        for (int i = 0; i < kPuffs; ++i) {
            const float place = 2.0f * i / (kPuffs - 1) - 1;
            const float radius = lerp(1.25f, 0.6f, std::abs(place)) * random_.real(0.7f, 1.1f);
            // Moves a puff inwards by its own radius so that the outer ones end at the cloud's
            // tips: with a half width of 2 and a radius of 0.6, the centre is at 1.4.
            puffs[i] = {place * (halfWidth - radius), radius};
        }

        const Color sky = skyColor(direction(bearing, elevation));
        const Color lit = lerp(environment_.cloudColor, sky, 0.08f);
        const Color underside = lerp(environment_.cloudColor.shaded(0.93f), sky, 0.45f);
        addSheet(mesh, kColumns, 3, [&](int column, int row) {
            const float x = halfWidth * (2.0f * column / kColumns - 1);
            float top = 0;
            // Takes the highest of the circles over x; a circle that does not reach x counts as 0
            // instead of the root of a negative number.
            for (Vec2 puff : puffs)
                top = glm::max(top, std::sqrt(glm::max(0.0f, puff.y * puff.y - (x - puff.x) * (x - puff.x))));
            const float heights[] = {-0.2f * top, 0, top * size, top * size + 2 * kFeather};
            const Color color = row < 2 ? underside : lerp(underside, lit, top * 1.3f);
            return Vertex{.position = direction(bearing + x * size * 1.3f, elevation + heights[row]),
                          .color = color.withAlpha(row == 0 || row == 3 ? 0 : 1)};
        });
    }

    const Environment& environment_;
    Vec3 toSun_;
    // The fixed seed paints the same sky for the same inputs. All layers draw from this one
    // sequence, so an extra draw in the hills also changes the clouds.
    Random random_{7};
};

} // namespace

Sky::Sky(const Environment& environment, Vec3 toSun) {
    // The painter keeps a reference to the environment, so it must not outlive this call. All
    // three meshes are finished here.
    SkyPainter painter(environment, toSun);
    hills = std::make_shared<Mesh>(painter.hills());
    clouds = std::make_shared<Mesh>(painter.clouds());
    dome = std::make_shared<Mesh>(painter.dome());
}

} // namespace kickstand
