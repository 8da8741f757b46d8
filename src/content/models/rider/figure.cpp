/*
 * Builds a rider as a tree of objects under a root, then dresses and seats it. The body, helmet
 * and visor start without materials, and dressFigure fills them in by looking the objects up again
 * by name and child order, so a renamed or reordered child breaks it. The skeleton comes first
 * because the skin is bound to its bones and the helmet hangs from its head.
 */
#include "content/models/rider/figure.h"

#include "content/models/rider/body_mesh.h"
#include "content/models/rider/helmet_mesh.h"
#include "platform/world.h"

namespace kickstand {

namespace {

constexpr Vec3 kChestCamera{0, -0.12f, 0.14f};
constexpr Vec3 kGaze{0, 0, 10};

void addBody(Object holder, const Skeleton& skeleton) {
    const std::shared_ptr<BodyMesh> body = holder.world().assets().get("rider body", makeBodyMesh);
    const auto addSkinned = [&](std::string_view name, const Mesh& mesh) -> MeshRenderer& {
        return holder.addChild(name).add<SkinnedMeshRenderer>(
            MeshPtr(body, &mesh), std::vector<MaterialPtr>(1), SkinPtr(body, &body->skin), holder,
            std::vector(skeleton.bones.begin(), skeleton.bones.end()));
    };
    addSkinned("Tolvan_body", body->mesh);
    MeshRenderer& limbs = addSkinned("limbs", body->limbs);
    // The body already casts the shadow of these same triangles. The limbs stay off until HeadView
    // shows them in place of the body.
    limbs.castsShadow = false;
    limbs.setEnabled(false);
}

void addHelmet(Object head) {
    Assets& assets = head.world().assets();
    const MeshPtr shellMesh = assets.get("rider helmet", makeHelmetMesh);
    const Object shell = head.addChild("helmet").addChild("Helmet 1");
    shell.add<MeshRenderer>(shellMesh, MaterialPtr()).castsShadow = false;
    shell.addChild("visor")
        .add<MeshRenderer>(assets.get("rider visor", makeVisorMesh), MaterialPtr())
        .castsShadow = false;

    // The shadow keeps its head while the helmet is hidden.
    head.add<MeshRenderer>(shellMesh, assets.get("rider shadow", [] { return Material(); })).onlyShadow =
        true;
}

} // namespace

Skeleton addFigure(Object root, const Outfit& outfit) {
    const Skeleton skeleton = addSkeleton(root);
    addBody(root.addChild("Tolvan"), skeleton);

    const Object head = skeleton[Bone::Head];
    addHelmet(head);
    // Added after the helmet, because HeadView takes the head's child 0 to be the helmet.
    head.addChild("cameraplace3", kChestCamera);
    head.addChild("tmp_IKhead", kGaze);
    dressFigure(root, outfit);
    return skeleton;
}

void dressFigure(Object root, const Outfit& outfit) {
    Assets& assets = root.world().assets();
    const Object shell = root.descendant("Helmet 1");
    for (MeshRenderer* body : root.child("Tolvan").getAllBelow<MeshRenderer>())
        body->setMaterial(clothesMaterial(assets, outfit.clothes));
    shell.get<MeshRenderer>().setMaterial(helmetMaterial(assets, outfit.helmet));
    shell.child(0).get<MeshRenderer>().setMaterial(visorMaterial(assets, outfit.visor));
}

Animator& seatFigure(Object root, const Skeleton& skeleton, const Saddle& saddle) {
    Animator& animator = root.add<Animator>(ridingAnimator(root, skeleton, saddle));
    // Set before the first advance: at grounded 0 the airborne pose has full weight. Advancing by
    // 0 then takes up the pose without passing any time.
    animator.setBool("grounded", true);
    animator.advance(0);
    return animator;
}

} // namespace kickstand
