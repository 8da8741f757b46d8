/*
 * Mirrors the live 2D components in a Box2D world, and carries poses and velocities both ways at
 * each step. solve() rebuilds the mirror if a component has marked it stale, steps it, and queues
 * the touches that were not there after the step before. deliverContacts() then empties that queue
 * into the behaviours. Bodies and touches are tied to their objects by an index into one sorted
 * vector, which stays as it is until the next rebuild.
 */
#include "platform/physics2d/physics2d.h"

#include "platform/core/scene.h"
#include "platform/physics2d/body2d.h"
#include "platform/world.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kFriction = 0.4f;
constexpr int kVelocityPasses = 8;
constexpr int kPositionPasses = 3;

b2Vec2 flat(Vec2 v) {
    return {v.x, v.y};
}

/// Radians about the world's z axis.
float flatAngle(Object object) {
    // An object turned by an angle has its up axis at (-sin, cos). After a quarter turn that is
    // (-1, 0), and atan2(1, 0) gives the quarter turn back.
    const Vec3 up = object.up();
    return std::atan2(-up.x, up.y);
}

int depthOf(Object object) {
    return object.parent() ? 1 + depthOf(object.parent()) : 0;
}

template <class T>
T* liveOn(Object object) {
    T* component = object.tryGet<T>();
    return component && component->isLive() ? component : nullptr;
}

} // namespace

class Physics2D::Simulation {
public:
    // The order matters: solids first, then their indices, then the joints, which need both of
    // their bodies to exist. An object with a body and a box gets one solid, and a joint alone
    // gives it none.
    explicit Simulation(ComponentList<Component2D>& components) {
        components.forEach([&](Component2D& component) {
            if (!dynamic_cast<Joint2D*>(&component) && !solidOf(component.object()))
                addSolid(component.object());
        });
        // Parents are moved first, or they would drag their children off the place just given to them.
        std::ranges::stable_sort(solids_, {}, [](const Solid& solid) { return depthOf(solid.object); });
        // The sort moves entries, so indices are handed out after it. Reordering solids_ later
        // would make touches() name the wrong objects.
        for (std::size_t i = 0; i < solids_.size(); ++i)
            solids_[i].simulated->GetUserData().pointer = i;

        components.forEach([&](Component2D& component) {
            if (const auto* joint = dynamic_cast<Joint2D*>(&component))
                addJoint(*joint);
        });
    }

    void step() {
        // Objects are read afresh before each step, so a pose or velocity set by the game since
        // the last one takes effect without a rebuild.
        for (Solid& solid : solids_)
            readObject(solid);
        world_.Step(kStepTime, kVelocityPasses, kPositionPasses);
        for (Solid& solid : solids_)
            if (solid.isFree())
                moveObject(solid);
    }

    std::vector<Touch> touches() {
        std::vector<Touch> found;
        for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
            // Box2D lists a contact as soon as the bounding boxes of two fixtures overlap, which
            // is before the shapes need to meet.
            if (!contact->IsTouching())
                continue;
            b2Fixture* a = contact->GetFixtureA();
            b2Fixture* b = contact->GetFixtureB();
            // The lower index goes first, whichever fixture Box2D calls A, so that a pair looks
            // the same from step to step.
            const auto [first, second] =
                std::minmax(a->GetBody()->GetUserData().pointer, b->GetBody()->GetUserData().pointer);
            found.push_back({solids_[first].object, solids_[second].object, a->IsSensor() || b->IsSensor()});
        }
        return found;
    }

private:
    /// An object with a body, a box or both.
    struct Solid {
        Object object;
        Body2D* body = nullptr;
        b2Body* simulated = nullptr;

        // False for a lone box as well as for a kinematic body; neither is ever written back to
        // its object.
        bool isFree() const { return body && !body->settings().kinematic; }
    };

    Solid* solidOf(Object object) {
        const auto solid = std::ranges::find(solids_, object, &Solid::object);
        return solid == solids_.end() ? nullptr : &*solid;
    }

    void addSolid(Object object) {
        Solid solid{object, liveOn<Body2D>(object)};
        const BoxCollider2D* box = liveOn<BoxCollider2D>(object);

        // Box2D only looks for contacts of dynamic bodies, so a carried trigger is a weightless dynamic one.
        const bool carriedTrigger = solid.body && box && box->settings().trigger;
        b2BodyDef definition;
        // A kinematic body with a trigger box is dynamic here, yet it stays with its object: its
        // gravity scale is 0, and readObject() puts it back with no velocity before each step.
        definition.type = solid.isFree() || carriedTrigger ? b2_dynamicBody : b2_kinematicBody;
        definition.position = flat(object.position());
        definition.angle = flatAngle(object);
        definition.gravityScale = solid.isFree() ? solid.body->settings().gravityScale : 0;
        definition.allowSleep = false;
        solid.simulated = world_.CreateBody(&definition);

        const float mass = solid.body ? solid.body->settings().mass : 0;
        if (box) {
            addBox(*solid.simulated, box->settings(), mass);
        } else {
            // Without a box there is no area to derive the mass from, so it is set directly. The
            // rotational inertia takes the same number: 2 kg gets 2 kg·m².
            const b2MassData pointMass{mass, {0, 0}, mass};
            solid.simulated->SetMassData(&pointMass);
        }
        solids_.push_back(solid);
    }

    static void addBox(b2Body& body, const BoxCollider2DSettings& box, float mass) {
        b2PolygonShape shape;
        // SetAsBox() takes half the width and half the height.
        shape.SetAsBox(box.size.x / 2, box.size.y / 2, flat(box.centre), 0);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        // Box2D multiplies density by area, which brings the mass back: 3 kg on a box of 2 by 0.5
        // m has a density of 3 kg/m².
        fixture.density = mass / (box.size.x * box.size.y);
        fixture.friction = kFriction;
        fixture.isSensor = box.trigger;
        body.CreateFixture(&fixture);
    }

    void addJoint(const Joint2D& joint) {
        const Joint2DSettings& settings = joint.settings();
        const Solid* own = solidOf(joint.object());
        const Solid* other = settings.connectedBody ? solidOf(settings.connectedBody->object()) : nullptr;
        // A joint that lacks a solid at either end, or ties an object to itself, is left out
        // without an error. It gets another chance at the next rebuild.
        if (!own || !other || own == other)
            return;
        // Takes the definition by value, as the two joint types have separate structs that share
        // these fields. Box2D's default for collideConnected is false, which lets the tied bodies
        // pass through each other.
        const auto connect = [&](auto definition) {
            definition.bodyA = own->simulated;
            definition.bodyB = other->simulated;
            definition.localAnchorA = flat(settings.anchor);
            definition.localAnchorB = flat(settings.connectedAnchor);
            world_.CreateJoint(&definition);
        };
        if (const auto* sprung = dynamic_cast<const SpringJoint2D*>(&joint)) {
            b2DistanceJointDef spring;
            spring.length = sprung->spring.length;
            // Stiffness and damping are worked out from the masses of both bodies, so those must
            // be set before any joint is added.
            b2LinearStiffness(spring.stiffness, spring.damping, sprung->spring.frequency,
                              sprung->spring.dampingRatio, own->simulated, other->simulated);
            connect(spring);
        } else {
            connect(b2RevoluteJointDef());
        }
    }

    static void readObject(const Solid& solid) {
        b2Body& simulated = *solid.simulated;
        // A hinge counts whole turns, so the angle goes on from where it was.
        const float turned = std::remainder(flatAngle(solid.object) - simulated.GetAngle(), 2 * kPi);
        simulated.SetTransform(flat(solid.object.position()), simulated.GetAngle() + turned);
        simulated.SetLinearVelocity(flat(solid.isFree() ? solid.body->velocity : Vec2(0)));
        simulated.SetAngularVelocity(solid.isFree() ? solid.body->angularVelocity : 0);
    }

    static void moveObject(const Solid& solid) {
        const b2Body& simulated = *solid.simulated;
        const Object object = solid.object;
        // Only the difference is applied, about the world's z axis, so a tilt about other axes
        // survives, as does z below. The object's angle is read now because moving a parent may
        // already have turned it.
        const Quat turn = angleAxis(degrees(simulated.GetAngle() - flatAngle(object)), kForward);
        object.setPose({{simulated.GetPosition().x, simulated.GetPosition().y, object.position().z},
                        turn * object.rotation()});
        solid.body->velocity = {simulated.GetLinearVelocity().x, simulated.GetLinearVelocity().y};
        solid.body->angularVelocity = simulated.GetAngularVelocity();
    }

    b2World world_{{0, -kGravity}};
    std::vector<Solid> solids_;
};

Physics2D::Physics2D(World& world) : world_(world) {}

Physics2D::~Physics2D() = default;

void Physics2D::solve() {
    // A rebuild starts from the objects and loses nothing that must last, since poses and
    // velocities are written back after each step.
    if (std::exchange(stale_, false))
        simulation_ = components_.empty() ? nullptr : std::make_unique<Simulation>(components_);
    if (!simulation_) {
        // Forgetting the touches lets the same pair count as new when a simulation exists again.
        touching_.clear();
        return;
    }
    simulation_->step();

    const std::vector<Touch> before = std::exchange(touching_, simulation_->touches());
    for (const Touch& touch : touching_) {
        // A rebuild can number the solids differently and so swap a pair that is still touching.
        // Without this check its contact would be announced twice. A changed trigger flag does
        // make it a new touch.
        const Touch mirrored{touch.second, touch.first, touch.trigger};
        if (!std::ranges::count(before, touch) && !std::ranges::count(before, mirrored))
            begun_.push_back(touch);
    }
}

void Physics2D::deliverContacts() {
    const auto tell = [&](Object object, Object other, bool trigger) {
        if (!object || !other)
            return;
        world_.scene().behaviours().notify(
            object, trigger ? "onTriggerEnter2D" : "onCollisionEnter2D", [&](Behaviour& behaviour) {
                trigger ? behaviour.onTriggerEnter2D(other) : behaviour.onCollisionEnter2D(other);
            });
    };
    // The queue is emptied before any behaviour runs, so touches queued meanwhile wait for the
    // next delivery and do not disturb this loop.
    for (const Touch& touch : std::exchange(begun_, {})) {
        tell(touch.first, touch.second, touch.trigger);
        tell(touch.second, touch.first, touch.trigger);
    }
}

} // namespace kickstand
