#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/kit/mesh_kit.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"

namespace kickstand {

/// A light that is painted into a room's colours once, and costs nothing afterwards.
struct PaintedLamp {
    Vec3 position;
    Color color;
    float range = 5;  ///< Metres.
    float cone = 180; ///< Degrees from its aim at which it has faded out.
    Vec3 aim = -kUp;
};

enum class Wall { Back, Right, Front, Left }; ///< Back is the one at +z.

struct InteriorSettings {
    Vec3 low;  ///< The floor's corner, at y = 0.
    Vec3 high; ///< The ceiling's opposite corner.
    Color ambient;
};

/// The meshes of a finished room.
struct RoomModel {
    struct Layer {
        MeshPtr mesh;
        MaterialPtr material;
    };

    void addTo(Object room) const;

    std::vector<Layer> layers;
};

/// Puts a room's meshes on it the first time that it is shown, so that the garage opens with only the
/// workshop made.
class Furnishing : public Behaviour {
public:
    Furnishing(std::string_view asset, RoomModel (*make)()) : asset_(asset), make_(make) {}

    /// Does nothing after the first time.
    void furnish();

private:
    std::string asset_;
    RoomModel (*make_)();
    bool isFurnished_ = false;
};

/// A room in the making, seen from within. Its lamps and its shaded corners are painted into the vertices, so
/// it looks the same at every graphics level. Furniture is modelled with its back on z = 0, facing -z.
class Interior {
public:
    explicit Interior(const InteriorSettings& settings) : settings_(settings) {}

    /// A place on a wall, facing the room. `along` is the room's own x or z there.
    Pose on(Wall wall, float along, float height = 0, float out = 0) const;

    /// A band of one wall, or of all four. A texture repeats every `tile` metres.
    void coverWall(Wall wall, float bottom, float top, Color color, TexturePtr texture = {}, float tile = 1);
    void coverWalls(float bottom, float top, Color color, TexturePtr texture = {}, float tile = 1);
    void coverFloor(Color color, TexturePtr texture, float tile);
    void coverCeiling(Color color);

    void add(const Shape& shape) { plain_.add(shape); }

    /// Also darkens the floor and the wall around it.
    void stand(Shape shape, const Pose& pose);

    /// Something that bikes stand on, which takes their shadows.
    void addStage(const Shape& shape) { stage_.add(shape); }

    /// Keeps its colours as they are.
    void addGlowing(const Shape& shape) { glowing_.add(shape); }

    /// Pictures are centred on the pose. Clear parts let the wall through; a glow only adds light.
    void hangPicture(Texture picture, const Pose& pose, Vec2 size);
    void hangGlow(Texture picture, const Pose& pose, Vec2 size, Blending blending = Blending::Additive);

    void light(const PaintedLamp& lamp) { lamps_.push_back(lamp); }

    RoomModel finish();

private:
    struct Surface {
        Shape shape;
        Material material;
        bool painted = true; ///< By the lamps.
    };

    Shape& surfaceWith(const TexturePtr& texture, Shading shading);
    Vec3 lightAt(const Vertex& vertex) const;
    float opennessAt(const Vertex& vertex) const;

    InteriorSettings settings_;
    Shape plain_;
    Shape stage_;
    Shape glowing_;
    std::vector<Surface> surfaces_;
    std::vector<PaintedLamp> lamps_;
    std::vector<Bounds> furniture_;
};

/// Upright, centred on the origin and facing -z, with vertices close enough to hold painted light.
Shape litPanel(Vec2 size);

} // namespace kickstand
