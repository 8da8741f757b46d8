// Everything in a world that stands still, baked into a few meshes and colliders:
//
//     addScenery(scene.create("Sand pit"), "sand pit", [](Scenery& scenery) {
//         Terrain terrain({.area = {-400, -400, 800, 800}, .height = dunes});
//         const CentreLine track = CentreLine::through(corners, Ends::Joined).banked(8, 40);
//         terrain.carry(track, 12);
//         scenery.paintShadows(kSunAngles, &terrain);
//         addRoad(scenery, track, {.width = 10});
//         addGuardRail(scenery, track.shifted(7));
//         scenery.place(gate({.text = "FINISH"}), track.at(0));
//         plantWoods(scenery, terrain, {.area = {-400, -400, 800, 800}});
//         terrain.addTo(scenery);
//     });
#pragma once

#include "content/worlds/kit/centre_line.h"
#include "content/worlds/kit/land_use.h"
#include "content/worlds/kit/prop.h"
#include "platform/core/object.h"
#include "platform/core/random.h"

#include <functional>
#include <optional>

namespace kickstand {

class Terrain;
struct BakedScenery;

/// Collects a world's meshes by square cells, so that a view draws only the few cells that it can see.
class Scenery {
public:
    Scenery();
    ~Scenery();

    /// Props placed from now on throw painted shadows, for the graphics levels without real ones. The shadows
    /// lie on `terrain` if there is one, else level with each prop. Leave this out of anything that is
    /// turned.
    void paintShadows(Vec3 sunAngles, const Terrain* terrain = nullptr);

    /// Stands a prop there, darkened towards its foot, and claims its footprint. `yaw` is the heading of
    /// somebody who looks at its front or rides through it.
    void place(const Prop& prop, Vec3 position, float yaw = 0, float scale = 1);

    /// The same on a road, facing its traffic and leaning with its slope.
    void place(const Prop& prop, const Station& station);

    /// Places it only if its footprint is free.
    bool tryPlace(const Prop& prop, Vec3 position, float yaw = 0, float scale = 1);

    /// A surface to ride on, drawn with a fine grain. Without a tag it is only drawn.
    void addGround(const Mesh& mesh, std::string_view tag = {});

    /// Markings that lie just above the ground.
    void addPaint(const Mesh& mesh);
    void addWater(const Mesh& mesh);

    /// These are not drawn.
    void addSolid(const Mesh& mesh, std::string_view tag);
    void addTrigger(const Pose& pose, Vec3 size, std::string_view tag);

    LandUse& land() { return land_; }

    /// For laying things out: it gives the same draws in every game.
    Random& random() { return random_; }

private:
    friend Object addScenery(Object, std::string_view, const std::function<void(Scenery&)>&);

    void place(const Prop& prop, const Pose& pose, float scale);
    Mesh shadowOf(const Path& caster, const Pose& pose, float scale) const;

    std::unique_ptr<BakedScenery> baked_;
    LandUse land_;
    Random random_{1};
    std::optional<Vec3> sunlight_;
    const Terrain* terrain_ = nullptr;
};

/// Adds scenery as children of `parent`, in its space, and returns `parent`. `build` runs only the first time
/// that a world asks for `name`, so this is cheap in a template too.
Object addScenery(Object parent, std::string_view name, const std::function<void(Scenery&)>& build);

} // namespace kickstand
