#include "content/models/rider/figure.h"

#include "content/models/rider/body_mesh.h"
#include "content/models/rider/helmet_mesh.h"
#include "platform/world.h"

namespace kickstand {

namespace {

constexpr Vec3 kChinCamera{0, -0.04f, 0.2f};
constexpr Vec3 kGaze{0, 0, 10};

void addBody(Object object, const Skeleton& skeleton) {
    const std::shared_ptr<BodyMesh> body = object.world().assets().get("rider body", makeBodyMesh);
    object.add<SkinnedMeshRenderer>(MeshPtr(body, &body->mesh), std::vector<MaterialPtr>(1),
                                    SkinPtr(body, &body->skin), object,
                                    std::vector(skeleton.bones.begin(), skeleton.bones.end()));
}

void addHelmet(Object head) {
    Assets& assets = head.world().assets();
    const Object shell = head.addChild("helmet").addChild("Helmet 1");
    shell.add<MeshRenderer>(assets.get("rider helmet", makeHelmetMesh), MaterialPtr());
    shell.addChild("visor").add<MeshRenderer>(assets.get("rider visor", makeVisorMesh), MaterialPtr());
}

} // namespace

Skeleton addFigure(Object root, const Outfit& outfit) {
    const Skeleton skeleton = addSkeleton(root);
    addBody(root.addChild("Tolvan").addChild("Tolvan_body"), skeleton);

    const Object head = skeleton[Bone::Head];
    addHelmet(head);
    head.addChild("cameraplace3", kChinCamera);
    head.addChild("tmp_IKhead", kGaze);
    dressFigure(root, outfit);
    return skeleton;
}

void dressFigure(Object root, const Outfit& outfit) {
    Assets& assets = root.world().assets();
    const Object shell = root.descendant("Helmet 1");
    root.descendant("Tolvan_body").get<MeshRenderer>().setMaterial(clothesMaterial(assets, outfit.clothes));
    shell.get<MeshRenderer>().setMaterial(helmetMaterial(assets, outfit.helmet));
    shell.child(0).get<MeshRenderer>().setMaterial(visorMaterial(assets, outfit.visor));
}

Animator& seatFigure(Object root, const Skeleton& skeleton, const Saddle& saddle) {
    Animator& animator = root.add<Animator>(ridingAnimator(root, skeleton, saddle));
    animator.setBool("grounded", true);
    animator.advance(0);
    return animator;
}

} // namespace kickstand
