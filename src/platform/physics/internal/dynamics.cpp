/*
 * Runs Bullet's discrete world one stage at a time instead of through its own step function.
 * `findContacts` must come before `solveAndMove` in a step, and the gap between them lets a caller
 * edit the manifolds before they are solved. Static objects enter the broadphase directly; their
 * user index records the step in which they last moved, while user indices 2 and 3 hold the layer
 * bits that the pair filter reads.
 */
#include "platform/physics/internal/dynamics.h"

#include "platform/core/clock.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace kickstand {

namespace {

constexpr int kSolverPasses = 12;
constexpr int kPooledPairs = 512; ///< More spill over to the heap.

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

const btDbvtVolume& volumeOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btDbvtProxy*>(proxy)->leaf->volume;
}

const btCollisionObject& objectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

} // namespace

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // New pairs were found as the objects moved; only the stale ones are left to drop.
    btBroadphasePairArray& pairs = m_paircache->getOverlappingPairArray();
    // Goes backwards because removing a pair moves the last one into its slot; that one has then
    // already been tested.
    for (int i = pairs.size() - 1; i >= 0; --i)
        if (!Intersect(volumeOf(pairs[i].m_pProxy0), volumeOf(pairs[i].m_pProxy1)))
            m_paircache->removeOverlappingPair(pairs[i].m_pProxy0, pairs[i].m_pProxy1, dispatcher);
}

// Stores both masks as plain bits: layer 3 becomes 8. Layer 31 makes the int negative, which does
// not matter to the `&` in the filter. The layer must lie in 0 to 31.
void LayerFilter::mark(btCollisionObject& object, int layer, unsigned ignoredLayers) {
    object.setUserIndex2(int(1u << layer));
    object.setUserIndex3(int(ignoredLayers));
}

// One side's refusal is enough: an object on layer 2 stores 4, and a partner ignoring mask 6 gives
// 4 & 6 = 4, so they never pair.
bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const btCollisionObject &first = objectOf(a), &second = objectOf(b);
    return !(first.isStaticObject() && second.isStaticObject()) &&
           !(first.getUserIndex2() & second.getUserIndex3()) &&
           !(second.getUserIndex2() & first.getUserIndex3());
}

DynamicsParts::DynamicsParts() : configuration(smallPools()) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    setGravity({0, 0, 0}); // bodies add their own, before the wheels push back
    setForceUpdateAllAabbs(false);
    getDispatchInfo().m_useContinuous = false;
    // Bullet fills in these time steps inside `stepSimulation`, which is not used here, so they
    // are set once by hand.
    getDispatchInfo().m_timeStep = kStepTime;
    getSolverInfo().m_timeStep = kStepTime;
    getSolverInfo().m_numIterations = kSolverPasses;
}

void Dynamics::addStatic(btCollisionObject& object) {
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    // Asleep, it does not count as active, so a contact between it and a sleeping body can be
    // skipped.
    object.forceActivationState(ISLAND_SLEEPING);
    object.setBroadphaseHandle(broadphase.createProxy(low, high, object.getCollisionShape()->getShapeType(),
                                                      &object, btBroadphaseProxy::StaticFilter,
                                                      btBroadphaseProxy::AllFilter, &dispatcher));
    ++addedSinceBalance_;
}

void Dynamics::moveStatic(btCollisionObject& object) {
    updateSingleAabb(&object);
    object.setUserIndex(step_);
}

void Dynamics::removeStatic(btCollisionObject& object) {
    // Must precede `destroyProxy`, which drops the very pairs that this walks.
    wakeNeighbours([&](const btCollisionObject& each) { return &each == &object; });
    broadphase.destroyProxy(object.getBroadphaseHandle(), &dispatcher);
    object.setBroadphaseHandle(nullptr);
}

void Dynamics::balanceTree() {
    constexpr int kFewLeaves = 64;
    constexpr int kLeavesPairedByHand = 4;
    // With 200 leaves the limit is 64 + 100, so the 165th addition rebuilds the tree.
    if (addedSinceBalance_ > kFewLeaves + tree().m_leaves / 2) {
        broadphase.m_sets[0].optimizeTopDown(kLeavesPairedByHand);
        addedSinceBalance_ = 0;
    }
}

void Dynamics::forgetContacts(btCollisionObject& object) {
    getPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

void Dynamics::findContacts() {
    // Compared before `step_` goes up, so a stamp from `moveStatic` wakes neighbours in one step
    // only.
    wakeNeighbours([&](const btCollisionObject& each) { return each.getUserIndex() == step_; });
    ++step_;
    performDiscreteCollisionDetection();
}

void Dynamics::solveAndMove() {
    calculateSimulationIslands();
    solveConstraints(getSolverInfo());
    integrateTransforms(kStepTime);
    updateActivationState(kStepTime);
}

template <class Predicate>
void Dynamics::wakeNeighbours(Predicate&& isDisturbing) {
    const btBroadphasePairArray& pairs = getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const auto& a = objectOf(pairs[i].m_pProxy0);
        const auto& b = objectOf(pairs[i].m_pProxy1);
        if (isDisturbing(a))
            b.activate();
        else if (isDisturbing(b))
            a.activate();
    }
}

} // namespace kickstand
