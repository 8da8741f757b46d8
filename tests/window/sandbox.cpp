// A scene of engine parts alone, in a real window. A click on "Go" sets a car driving, a jointed figure
// falling and an agent rounding a wall; the program ends with 0 once all three have happened.

#include "content/screens/widgets.h"
#include "platform/core/scene.h"
#include "platform/kit/mesh_kit.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/png.h"
#include "platform/shell.h"
#include "platform/system/system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

namespace kickstand {
namespace {

// The wall spans x from 3.5 to 10.5 at z = 3. A straight line from the agent's start at (6, -2)
// crosses z = 3 at x = 7.5, so this goal can't be reached without going around.
constexpr Vec3 kAgentGoal{9, 0, 8};
constexpr float kPatience = 40; ///< Game seconds.

// Hands the object back so that a caller can go on adding components to it, as the ground and the
// agent do.
Object show(Object object, const Shape& shape, std::uint32_t rgb) {
    object.add<MeshRenderer>(std::make_shared<Mesh>(shape),
                             std::make_shared<Material>(Material{.color = Color::hex(rgb)}));
    return object;
}

// The collider is a plain box of the full size, while the bevel of 0.04 exists in the drawn mesh
// alone.
Object solid(Object object, Vec3 size, std::uint32_t rgb) {
    object.add<BoxCollider>(BoxColliderSettings{.size = size});
    return show(object, bevelledBox(size, 0.04f), rgb);
}

void addCar(Scene& scene) {
    const Object car = solid(scene.create("car", {-7, 0.6f, -2}), {1.7f, 0.6f, 3.8f}, 0xd2402f);
    car.add<Rigidbody>(RigidbodySettings{.mass = 1200});
    // The cabin is drawn but gets no collider, so it adds nothing to the car's collision shape.
    show(car.addChild("cabin", {0, 0.55f, -0.3f}), bevelledBox({1.5f, 0.55f, 1.9f}, 0.15f), 0x26303d);
    for (const float x : {-0.9f, 0.9f})
        for (const float z : {-1.2f, 1.2f}) {
            // All four share one name, because the referee gathers them with findAll("wheel").
            const Object wheel = car.addChild("wheel", {x, -0.1f, z});
            wheel.add<WheelCollider>(WheelColliderSettings{.radius = 0.35f});
            // The tyre is a child of its own, so it can follow the suspension and spin while the
            // wheel collider keeps its mount. The quarter turn lays the cylinder along the axle.
            show(wheel.addChild("tyre"), cylinder(0.35f, 0.25f).rotate(0, 0, 90), 0x1c1c20);
        }
}

// Each limb is placed relative to its parent, and jointAt puts the joint near where the two meet.
// A thigh at -0.62 with its anchor at 0.25 is jointed at -0.37, just beneath the trunk, whose
// lower face is at -0.35.
void addFigure(Scene& scene) {
    const auto limb = [](Object parent, Vec3 at, Vec3 size, float jointAt) {
        const Object part = solid(parent.addChild("limb", at), size, 0xf2b632);
        // Every body of the figure starts kinematic, which holds it in the air until Referee::go()
        // releases it.
        part.add<Rigidbody>(RigidbodySettings{.mass = 8, .kinematic = true});
        part.add<ConeTwistJoint>(ConeTwistJointSettings{.anchor = {0, jointAt, 0}, .swing = 70});
        return part;
    };
    const Object trunk = solid(scene.create("figure", {-1.5f, 3, -3}), {0.5f, 0.7f, 0.25f}, 0x2f6fd2);
    trunk.add<Rigidbody>(RigidbodySettings{.mass = 30, .kinematic = true});
    limb(trunk, {0, 0.55f, 0}, Vec3(0.3f), -0.18f);
    for (const float side : {-1.0f, 1.0f}) {
        limb(trunk, {side * 0.36f, 0, 0}, {0.14f, 0.65f, 0.14f}, 0.3f);
        const Object thigh = limb(trunk, {side * 0.15f, -0.62f, 0}, {0.18f, 0.48f, 0.18f}, 0.25f);
        limb(thigh, {0, -0.5f, 0}, {0.16f, 0.48f, 0.16f}, 0.25f);
    }
    trunk.setEulerAngles({20, 0, 25});
}

// Starts the three movements on the click, then judges them every frame by looking the objects up
// by name. Renaming an object in the scene therefore means renaming it here too.
class Referee : public Behaviour {
public:
    explicit Referee(std::string picture) : picture_(std::move(picture)) {}

    // Read by main() after the shell has stopped, to choose the exit code.
    bool passed = false;

    void go() {
        find<Text>("status").setText("Going");
        for (const Object wheel : findAll("wheel"))
            wheel.get<WheelCollider>().motorTorque = 120;
        for (Rigidbody* body : find("figure").getAllBelow<Rigidbody>())
            body->setKinematic(false);
        find<NavAgent>("agent").setDestination(kAgentGoal);
    }

    void update() override {
        // Child 0 is the tyre. Without this copy the drawn tyre would stay at its mount while the
        // collider moves and turns.
        for (const Object wheel : findAll("wheel"))
            wheel.child(0).setPose(wheel.get<WheelCollider>().worldPose());

        // All three must hold in the same frame. The car starts at z = -2 and so has to cover more
        // than 6, and the trunk has to drop from a height of 3 to below 0.6.
        passed = find("car").position().z > 4 && find("figure").position().y < 0.6f &&
                 distance(find("agent").position(), kAgentGoal) < 1;
        // The picture is taken before quitting, in the frame that passes; an empty path means that
        // none is wanted.
        if (passed && !picture_.empty())
            savePng(world().graphics().captureScreen(), picture_);
        // The patience runs whether or not the button was clicked, so a run that nobody clicks
        // ends too, as a failure.
        if (passed || levelTime() > kPatience)
            world().system().quit();
    }

private:
    std::string picture_;
};

void buildSandbox(Scene& scene, const std::string& picture) {
    scene.world().graphics().setQuality(Quality::Ultra);
    scene.create("camera", {0, 5, -11}).setEulerAngles({16, 0, 0}).add<Camera>();
    scene.create("sun").setEulerAngles({35, 60, 0}).add<Light>(LightSettings{.shadows = Shadows::Soft});

    const Shape ground = plane({120, 120});
    // The drawn mesh and the collider come from the same shape, so what is seen is what the wheels
    // touch.
    show(scene.create("ground"), ground, 0x7fa35a)
        .add<MeshCollider>(MeshColliderSettings{std::make_shared<Mesh>(ground)});
    solid(scene.create("wall", {7, 1, 3}), {7, 2, 0.5f}, 0xc9c2b4);
    scene.world().navigation().setGround(
        {.name = "sandbox", .settings = {.cellSize = 0.5f, .agentRadius = 1}});

    addCar(scene);
    addFigure(scene);
    // Moving the cone up by half its height of 2 puts its base at the agent's position.
    show(scene.create("agent", {6, 0, -2}), cone(0.6f, 0.1f, 2).move(kUp), 0x8d4fd6).add<NavAgent>();

    Referee& referee = scene.create("referee").add<Referee>(picture);
    const Object canvas = Canvas::create(scene);
    // Both go() and main() find this label by its name.
    addLabel(canvas, "status", "Waiting for a click", {0, 300}, {.style = theme::title, .overScene = true});
    addButton(canvas, "go", "Go", {0, -288}, {.kind = ButtonKind::Primary})
        .onClick.add(referee, &Referee::go);
}

} // namespace
} // namespace kickstand

// An optional first argument is the path for the picture of the passing frame.
int main(int argc, char** argv) {
    using namespace kickstand;
    Content content;
    content.addScene(0, "sandbox", [&](Scene& scene) { buildSandbox(scene, argc > 1 ? argv[1] : ""); });

    Shell shell(content, {.title = "Sandbox", .size = {640, 360}}, {.sound = SoundOutput::Device});
    Scene& scene = shell.world().scene();
    shell.world().loadScene(0);
    shell.run();

    // A fault counted in any behaviour fails the run, even when all three movements were
    // completed.
    const bool passed = scene.find("referee").get<Referee>().passed && scene.behaviours().faultCount() == 0;
    fmt::print("{}: {}\n", scene.find("status").get<Text>().text(), passed ? "passed" : "failed");
    return passed ? 0 : 1;
}
