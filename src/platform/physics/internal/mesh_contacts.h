#pragma once

class btPersistentManifold;

namespace kickstand {

/// Mends the contacts that Bullet has found between a convex shape and a mesh, whose triangles have neither
/// depth nor neighbours as Bullet sees them. Does nothing for other pairs.
void mendMeshContacts(btPersistentManifold& manifold);

} // namespace kickstand
