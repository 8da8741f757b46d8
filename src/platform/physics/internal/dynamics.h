#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace kickstand {

/// Bullet's bounding tree without its running rebalance, which orders nodes by address and would make two
/// runs of one seed differ.
class Broadphase : public btDbvtBroadphase {
public:
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
};

/// Keeps apart the pairs of which one ignores the other's layer.
struct LayerFilter : btOverlapFilterCallback {
    static void mark(btCollisionObject& object, int layer, unsigned ignoredLayers);

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

/// What a Bullet world borrows, and so must exist before it.
struct DynamicsParts {
    DynamicsParts();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    LayerFilter filter;
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world, with its step taken apart. Static objects live in the bounding tree alone, because Bullet
/// walks its own list of objects several times a step.
class Dynamics : private DynamicsParts, public btDiscreteDynamicsWorld {
public:
    Dynamics();

    void addStatic(btCollisionObject& object);
    void moveStatic(btCollisionObject& object);
    void removeStatic(btCollisionObject& object);

    /// Rebuilds the tree if it has grown much since the last time.
    void balanceTree();
    const btDbvt& tree() const { return broadphase.m_sets[0]; }

    /// Drops the contacts that are kept from step to step for an object whose shape or frame has changed.
    void forgetContacts(btCollisionObject& object);

    void findContacts();
    void solveAndMove();

    int manifoldCount() const { return dispatcher.getNumManifolds(); }
    btPersistentManifold& manifold(int index) { return *dispatcher.getManifoldByIndexInternal(index); }

private:
    template <class Predicate>
    void wakeNeighbours(Predicate&& isDisturbing);

    int step_ = 0;
    int addedSinceBalance_ = 0;
};

/// Calls `visit(void* data)` for the leaves of a bounding tree that a query reaches.
template <class Visitor>
struct LeafVisitor : btDbvt::ICollide {
    explicit LeafVisitor(Visitor visitor) : visit(visitor) {}

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(leaf->data); }

    Visitor visit;
};

} // namespace kickstand
