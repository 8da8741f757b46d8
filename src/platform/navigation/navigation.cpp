/*
 * Keeps one navigation mesh for the scene, baked or fetched by name the first time `mesh` is
 * called, and drives the agents once a frame.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"

namespace kickstand {

void Navigation::setGround(NavGround ground) {
    ground_ = std::move(ground);
    // Without this, `mesh` would go on returning the mesh of the ground before.
    mesh_.reset();
}

const NavMesh& Navigation::mesh() {
    if (ground_.name.empty())
        throw Fault("the scene has no navigation mesh: call Navigation::setGround while building it");
    if (!mesh_)
        mesh_ = world_.assets().get(ground_.name, [&] {
            return NavMesh(ground_.corners ? ground_.corners() : world_.physics().staticTriangles(),
                           ground_.settings);
        });
    return *mesh_;
}

void Navigation::update() {
    // While the clock stands still, no agent is driven.
    if (const float seconds = world_.clock().deltaTime(); seconds > 0)
        agents_.forEach([&](NavAgent& agent) { agent.drive(seconds); });
}

} // namespace kickstand
