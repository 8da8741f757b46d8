#pragma once

#include "platform/core/component_list.h"
#include "platform/navigation/nav_mesh.h"

#include <functional>
#include <string>

namespace kickstand {

class NavAgent;
class World;

/// What a scene's navigation mesh is baked from.
struct NavGround {
    std::string name; ///< The mesh is kept under it, for the next load of the scene.
    NavMeshSettings settings;

    /// Three corners for each triangle, in the world. Without it, the scene's fixed solid colliders are used.
    std::function<std::vector<Vec3>()> corners;
};

/// Holds the scene's navigation mesh and moves its agents.
class Navigation {
public:
    explicit Navigation(World& world) : world_(world) {}

    /// A scene with agents says this while it is built. Nothing is baked until an agent asks the way.
    void setGround(NavGround ground);

    /// Faults in a scene that has no ground.
    const NavMesh& mesh();

    void beginScene() { setGround({}); }
    void update();

private:
    friend class NavAgent;

    World& world_;
    NavGround ground_;
    std::shared_ptr<const NavMesh> mesh_;
    ComponentList<NavAgent> agents_;
};

} // namespace kickstand
