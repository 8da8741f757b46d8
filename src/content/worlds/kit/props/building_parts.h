// The pieces that buildings are put together from.
#pragma once

#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/prop.h"

#include <functional>

namespace kickstand {

enum class Roof { Gable, Mansard, Flat };

struct ShellStyle {
    Vec3 size; ///< Of the walls, up to the eaves. A ridge runs along x.
    Color walls;
    Roof roof = Roof::Gable;
    Color roofColor = palette::slate;
    float pitch = 32; ///< Degrees.
    float overhang = 0.5f;
    float plinth = 0.5f; ///< The height of the stone footing, which also reaches 2 m into the ground.
};

/// Bare walls under a roof, with their collider, shadow, distant shape and footprint.
Prop buildingShell(const ShellStyle& style);

/// Calls `dress` for the front, right, back and left walls (`side` 0 to 3) of a building of that size. It
/// gives what hangs on a wall of `width` that stands on z = 0 and faces -z.
void dressWalls(Prop& building, Vec3 size,
                const std::function<void(Prop& wall, float width, int side)>& dress);

/// The x of each of the bays, about `spacing` wide, that a wall divides into.
std::vector<float> baysOf(float width, float spacing);

/// These hang on such a wall; `centre` and `size` are along x and y.
void addWindow(Prop& wall, Vec2 centre, Vec2 size, bool glazingBars = true);
void addGlass(Prop& wall, Vec2 centre, Vec2 size);
void addDoor(Prop& wall, float x, float sill, Color color);
void addBoard(Prop& wall, Vec2 centre, Vec2 size, Color color);
void addNameBoard(Prop& wall, std::string_view text, Vec2 centre, Vec2 size, Color board,
                  Color ink = palette::trim);

} // namespace kickstand
