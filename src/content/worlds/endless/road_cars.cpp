/*
 * Builds the cars of the endless road. addRollingCar does the common part, a model on a rigid body
 * with a box and four sprung wheels, and returns the front axle and then the rear one for a script
 * to drive. laneCars wraps it in one template for each paint, and buildPlayerCar drives the front
 * axle as well and adds torque, steering and dust.
 */
#include "content/worlds/endless/road_cars.h"

#include "modes/road/road_vehicles.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particles.h"
#include "shared/keys.h"
#include "shared/layers.h"

namespace kickstand {

namespace {

constexpr float kMass = 1200;
constexpr float kGroundClearance = 0.25f;
constexpr float kTravel = 0.2f;
constexpr float kDrawDistance = 200;

/// Against the motor's torque these give top speeds of about 13 and 33 m/s.
constexpr float kTrafficDrag = 0.1f;
constexpr float kPlayerDrag = 0.15f;

/// The car's model on a body and four wheels. Gives the front axle and the rear one.
std::vector<AxleInfo> addRollingCar(Object root, TrafficCarSettings looks, float drag) {
    looks.drawDistance = kDrawDistance;
    addCarModel(root, looks);
    const Vec3 size = carSize(looks.kind);
    root.setTag("car").setLayer(kTrafficLayer);
    root.add<Rigidbody>(
        RigidbodySettings{.mass = kMass, .centreOfMass = kUp * 0.2f, .drag = drag, .angularDrag = 1});
    // The box leaves the lowest 0.25 m to the wheels: a car 1.4 m high gets a box of 1.15 m
    // centred at 0.825 m, so it spans 0.25 to 1.4 m.
    root.add<BoxCollider>(BoxColliderSettings{.size = size - kUp * kGroundClearance,
                                              .centre = kUp * (size.y + kGroundClearance) / 2.0f,
                                              .friction = 0.1f});

    // The rear tyres grip better, so that a car pushed too hard runs wide rather than spins.
    const auto wheel = [&](int index) -> WheelCollider& {
        const float grip = index < 2 ? 1.3f : 1.8f;
        // Half the travel above the hub, so that the wheel sits at the model's hub when the
        // suspension is half extended.
        const Object mount = root.addChild("wheel mount", carHubs(looks.kind)[index] + kUp * (kTravel / 2));
        // Each call takes child 1 away, and the next wheel moves up into its place while child 0
        // stays. So the model has to be the first thing under the root, with its wheels as
        // children 1 to 4, and the calls have to come in the order 0, 1, 2, 3.
        root.child(1).setParent(mount);
        return mount.add<WheelCollider>(WheelColliderSettings{
            .radius = kCarWheelRadius,
            .suspensionDistance = kTravel,
            .suspension = {.spring = 70000, .damper = 7000},
            .forwardFriction = {.stiffness = 1.6f},
            .sidewaysFriction = {
                .extremumSlip = 0.12f, .asymptoteSlip = 0.5f, .asymptoteValue = 0.9f, .stiffness = grip}});
    };
    // Braced lists are evaluated from left to right, which gives the order that `wheel` needs.
    return {{.leftWheel = wheel(0), .rightWheel = wheel(1), .steering = true},
            {.leftWheel = wheel(2), .rightWheel = wheel(3), .motor = true}};
}

Shape rallyKit() {
    const Vec3 size = carSize(CarKind::Hatchback);
    Shape half = box({0.2f, 0.02f, 1.6f}).move({0.17f, size.y, -0.58f}).paint(colors::white);
    half.add(box({0.36f, 0.26f, 0.03f}).move({0.72f, 0.22f, -1.6f}).paint(Color::hex(0xffcb2e)));
    // The wing reaches across the middle, so it is added after the mirroring.
    return half.mirror().add(bevelledBox({1.4f, 0.05f, 0.36f}, 0.02f)
                                 .rotate(12, 0, 0)
                                 .move({0, size.y + 0.03f, -1.55f})
                                 .paint(Color::hex(0x24262b)));
}

} // namespace

std::vector<Template> laneCars() {
    std::vector<Template> cars;
    // The kinds repeat when the paints outnumber them: with three kinds, paint 4 would come on
    // kind 1.
    for (std::size_t i = 0; i < std::size(kCarPaints); ++i)
        cars.push_back({joined("lane car ", i), [i](Object root) {
                            const CarKind kind = kCarKinds[i % std::size(kCarKinds)];
                            root.add<vehicleScript>().axleInfos =
                                addRollingCar(root, {.kind = kind, .paint = kCarPaints[i]}, kTrafficDrag);
                            addNearMissZone(root, kind);
                        }});
    return cars;
}

TrafficCarSettings playerCarLooks() {
    // rallyKit measures the hatchback, so the kind and the livery have to be changed together.
    return {
        .kind = CarKind::Hatchback, .paint = Color::hex(0xf0481c), .livery = rallyKit, .liveryName = "rally"};
}

void buildPlayerCar(Object root) {
    vehiclePlayerScript& car = root.add<vehiclePlayerScript>();
    car.axleInfos = addRollingCar(root, playerCarLooks(), kPlayerDrag);
    // The rear axle is driven already, so this makes the car four-wheel drive.
    car.axleInfos[0].motor = true;
    car.maxMotorTorque = 520;
    car.maxSteeringAngle = 11;
    car.dustGenerator = root.addChild("dust", {0, 0.15f, -2.1f})
                            .setLocalEulerAngles({-140, 0, 0})
                            .add<ParticleSystem>(ParticleSettings{.emitting = false,
                                                                  .lifetime = 0.9f,
                                                                  .speed = 3,
                                                                  .radius = 0.7f,
                                                                  .startSize = 0.8f,
                                                                  .endSize = 2.4f,
                                                                  .startColor = Color::hex(0xffffff, 0.7f)});
    root.addChild("mopo"); // what the road is laid ahead of
}

} // namespace kickstand
