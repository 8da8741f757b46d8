/*
 * Turns a bike's draft, a set of shapes in layout units, into a tree of objects below a given
 * root. The builder scales the draft to the model's wheelbase, then hangs pivots, bodywork,
 * steering, rear end, bolt-ons and markers from one another. Each step stores the objects that
 * later steps or callers need in a BikeRig. Small helpers place, draw and tag a shape, and keep an
 * empty one from getting a renderer or a collider.
 */
#include "content/models/bike/bike_model.h"

#include "content/models/bike/catalogue.h"
#include "content/models/bike/materials.h"
#include "content/models/bike/shapes/bike_shapes.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {
namespace {

constexpr int kStages = kPartStageCount;

/// Metres beyond which a small piece is not worth drawing.
constexpr float kDetailDistance = 25;

/// The skid marks of two rear wheels are laid this far below their markers.
constexpr float kSkidMarkerHeight = 0.2f;

/// The turbo upgrade sets the scale of a factory turbo, to about this at its first level.
constexpr float kUpgradedTurboScale = 0.62f;

// The paint shops know a few models' meshes by name.
constexpr int kModelWithLayeredPaint = 6;

std::string_view bodyName(int model) {
    return model == 23 ? "10rkatteet" : model == 26 ? "bike8katteet" : "Paint";
}

std::string_view mudguardName(int model) {
    return model == 23 ? "Mesh112" : "Paint";
}

/// The paint stand expects neither pegs nor a sprocket of these two scooters.
bool hasPegsAndSprocket(int model) {
    return model != 4 && model != 20;
}

// Picks the shape that stands for the whole assembly: body, else accent, else matt. The result can
// still be empty, and offerToPaintStand then sets the tag without adding a collider.
const Shape& mainShapeOf(const Assembly& assembly) {
    if (!assembly.body.indices.empty())
        return assembly.body;
    return assembly.accent.indices.empty() ? assembly.matt : assembly.accent;
}

// Holds references to the model and into the draft, so it is meant to live no longer than one
// build.
class BikeBuilder {
public:
    // The draft is requested under a key with the model's number, and the lambda makes it when it
    // is needed. The scale is a ratio of wheelbases: a layout of 1.2 and a model of 1.5 give 1.25,
    // which then applies to every measure of the layout.
    BikeBuilder(Object root, const BikeModel& model)
        : model_(model), materials_(bikeMaterials(root.world().assets(), model)),
          shapes_(root.world().assets().get(joined("bike ", model.number),
                                            [&] { return draftBike(*model.look); })),
          layout_(shapes_->layout), scale_(model.wheelbase / layout_.wheelbase), rig_{.root = root} {}

    // The pivots come first because the later steps attach to mainBody2, which is an empty handle
    // until then.
    BikeRig build() {
        addPivots();
        addBody();
        addSteering();
        addRearEnd();
        addBoltOns();
        addMarkers();
        measure();
        return rig_;
    }

private:
    /// A child at a pose of the layout, whatever its parent's pose is.
    Object addAt(Object parent, std::string_view name, Vec3 point, Quat rotation = {}) const {
        // The point is scaled in the root's space and set as a world pose. A parent that is itself
        // moved or tilted, such as Steer on the raked fork, therefore doesn't shift the child.
        return parent.addChild(name).setPose(
            {rig_.root.transformPoint(point * scale_), rig_.root.rotation() * rotation});
    }

    /// A child whose own space is the layout's.
    Object addInBikeSpace(Object parent, std::string_view name) const {
        // The parents passed here carry no scale of their own, so scale_ applies once. Whatever is
        // added below the result is placed in plain layout units and must not be scaled again.
        return addAt(parent, name, Vec3(0)).setLocalScale(Vec3(scale_));
    }

    /// A child that stands where its parent does, in the layout's units.
    Object addScaled(Object parent, std::string_view name) const {
        return parent.addChild(name).setLocalScale(Vec3(scale_));
    }

    // The pointer shares ownership of the whole draft while pointing at one shape in it, so a
    // renderer keeps the draft alive without copying the mesh. The shape must therefore belong to
    // shapes_; a changed copy needs a mesh of its own, as in drawAccent.
    MeshPtr meshOf(const Shape& shape) const { return {shapes_, &shape}; }

    Object draw(Object object, const Shape& shape, const MaterialPtr& material) const {
        // An empty shape gets no renderer, but its object stays, so the indices of the children
        // don't move.
        if (!shape.indices.empty())
            object.add<MeshRenderer>(meshOf(shape), material);
        return object;
    }

    Object drawDetail(Object object, const Shape& shape, const MaterialPtr& material) const {
        // There is no renderer to adjust when the shape was empty.
        if (auto* renderer = draw(object, shape, material).tryGet<MeshRenderer>()) {
            renderer->drawDistance = kDetailDistance;
            renderer->castsShadow = false;
        }
        return object;
    }

    // The collider starts switched off. The tag is set even when the shape is empty and no
    // collider was added.
    Object offerToPaintStand(Object object, std::string_view tag, const Shape& shape) const {
        if (!shape.indices.empty())
            object.add<MeshCollider>(MeshColliderSettings{meshOf(shape)}).setEnabled(false);
        return object.setTag(tag);
    }

    /// The colour shop gives one model's meshes several materials, of which the last is the colour.
    void drawAccent(Object object, Shape shape, int layers) const {
        // There is one section start fewer than there are materials: 3 layers give {0, 0} beside
        // three entries of the accent material. The shape is taken by value because this changes
        // it, and the draft is shared.
        shape.sectionStarts.assign(layers - 1, 0);
        object.add<MeshRenderer>(std::make_shared<Mesh>(std::move(shape)),
                                 std::vector(layers, materials_.accent));
        object.setTag("body1");
    }

    // Gives the holder the tag and one child for each piece that has a mesh. Empty pieces add no
    // child, so the children's indices differ between models and a piece is told apart by its name
    // or tag.
    void addAssembly(Object holder, std::string_view tag, const Assembly& assembly,
                     std::string_view paintName) const {
        const auto addPiece = [&](std::string_view name, const Shape& shape,
                                  std::string_view pieceTag = kUntagged) {
            return offerToPaintStand(holder.addChild(name), pieceTag, shape);
        };
        const auto drawPiece = [&](std::string_view name, const Shape& shape, const MaterialPtr& material,
                                   std::string_view pieceTag = kUntagged) {
            if (!shape.indices.empty())
                draw(addPiece(name, shape, pieceTag), shape, material);
        };
        offerToPaintStand(holder, tag, mainShapeOf(assembly));
        // A model whose bodywork has a special name takes paint on the specially named pieces
        // alone. On model 23 the bodywork and the mudguard keep "body" while the cockpit, still
        // named "Paint", goes untagged. On model 26 the mudguard is called "Paint" as well, so it
        // goes untagged too.
        const bool isLeftUnpainted = paintName == "Paint" && bodyName(model_.number) != "Paint";
        drawPiece(paintName, assembly.body, materials_.body, isLeftUnpainted ? kUntagged : "body");
        // The layered model's accents need several materials. Its cockpit is left out here because
        // addSteering draws that accent on Steer itself. The test compares addresses, so the
        // assembly must be the draft's own and not a copy.
        if (model_.number != kModelWithLayeredPaint)
            drawPiece("Accent", assembly.accent, materials_.accent, "body1");
        else if (!assembly.accent.indices.empty() && &assembly != &shapes_->cockpit)
            drawAccent(addPiece("Accent", assembly.accent), assembly.accent, 3);
        drawPiece("Gloss", assembly.gloss, materials_.gloss);
        drawPiece("Matt", assembly.matt, materials_.matt);
        drawPiece("Chrome", assembly.chrome, materials_.chrome);
        drawPiece("Lamps", assembly.lamp, materials_.lamp);
        drawPiece("Glass", assembly.glass, materials_.glass);
        drawPiece("Badge", assembly.badge, materials_.badge);
    }

    /// Children for the variants, of which the first is shown.
    void addVariants(Object holder, std::span<const Shape> variants, const MaterialPtr& material) const {
        // The loop must go by reference, since the first variant is recognised by its address. An
        // empty variant still gets a child, which keeps the child index equal to the stage or
        // level.
        for (const Shape& variant : variants)
            draw(holder.addChild("Variant").setActive(&variant == &variants.front()), variant, material);
    }

    /// Some holders count their variants from child 1.
    static Object withSpacer(Object holder) {
        // The spacer takes child 0, so variant 0 becomes child 1 and variant 3 becomes child 4.
        holder.addChild("Spacer");
        return holder;
    }

    // The front pivot is nested in the rear one, so a wheelie about the rear axle carries the
    // endo's pivot along with the rest of the bike.
    void addPivots() {
        rig_.root.addChild("Effects");
        rig_.mainBody = addAt(rig_.root, "MainBody", layout_.rearAxle());
        rig_.mainBody2 = addAt(rig_.mainBody, "MainBody2", layout_.frontAxle());
    }

    void addBody() const {
        const Object body = rig_.mainBody2;
        addAssembly(addInBikeSpace(body, "Bodywork"), "tankki", shapes_->bodywork, bodyName(model_.number));

        const Object frame =
            addInBikeSpace(body, model_.number == kModelWithLayeredPaint ? "crossirunko" : "Frame");
        offerToPaintStand(draw(frame, shapes_->frame, materials_.frame), "chassis", shapes_->frame);

        draw(addInBikeSpace(body, "Engine"), shapes_->engine, materials_.satin);

        // The pegs are drawn for every model, but they are tagged and given a collider only where
        // the paint stand expects them.
        const Object pegs = drawDetail(addInBikeSpace(body, "Pegs"), shapes_->pegs, materials_.satin);
        if (hasPegsAndSprocket(model_.number))
            offerToPaintStand(pegs, "tapit", shapes_->pegs);
        if (shapes_->look.has(Extra::Beacons)) {
            const Object beacons = addInBikeSpace(body, "Beacons");
            for (const Shape& beacon : shapes_->beacons)
                draw(beacons.addChild("Beacon"), beacon, materials_.lamp);
        }
    }

    void addSteering() {
        const Object steer = rig_.steer =
            addAt(rig_.mainBody2, "Steer", layout_.head(), layout_.forkRotation());
        rig_.rightHand = addAt(steer, "righthand", layout_.grip);
        rig_.leftHand = addAt(steer, "lefthand", opposite(layout_.grip));

        const Object cockpit = addInBikeSpace(steer, "Cockpit");
        addAssembly(cockpit, "tankki", shapes_->cockpit, "Paint");
        // This accent hangs on Steer, which has no scale, instead of on Cockpit. The copy is
        // therefore scaled first and then moved by Cockpit's local pose, which puts each point
        // where a child of Cockpit would have it. In the other order the offset would be scaled as
        // well.
        if (model_.number == kModelWithLayeredPaint)
            drawAccent(steer,
                       Shape(shapes_->cockpit.accent)
                           .scale(scale_)
                           .place({cockpit.localPosition(), cockpit.localRotation()}),
                       2);

        const Pose dial = layout_.dialPose();
        const Object face = addAt(steer, "Dial", dial.position, dial.rotation).setLocalScale(Vec3(scale_));
        drawDetail(face, shapes_->dialFace, materials_.dial);
        rig_.needle = drawDetail(face.addChild("Needle"), shapes_->needle, materials_.lamp);
        // Negative angles turn clockwise for the rider, so plus half the sweep rests the needle at
        // the anticlockwise end of the dial.
        rig_.needle.setLocalEulerAngles({0, 0, kDialSweep / 2});

        const Object axle = rig_.axleFront =
            addAt(steer, "AxleFront", layout_.frontAxle(), layout_.forkRotation());
        // The wheel is a child of the axle with no offset, so it can spin on its own, while the
        // lower forks and the mudguard hang on the axle and merely slide with it.
        const Object wheel = rig_.wheelFront = axle.addChild("WheelFront");
        // At the front the spacer goes before the rim stages; at the rear it goes before the rim
        // levels. Code that picks a variant by index has to allow for the difference.
        addWheel(wheel, shapes_->front, withSpacer(addScaled(wheel, "etukumi")),
                 addScaled(wheel, "WheelFront1"));
        addVariants(addScaled(wheel, "etujarrulevyparent"), shapes_->discs, materials_.satin);
        addVariants(addInBikeSpace(axle, "etupumppuparent"), shapes_->lowerForks, materials_.satin);
        addAssembly(addInBikeSpace(axle, "Mudguard"), "lokari", shapes_->mudguard,
                    mudguardName(model_.number));
    }

    void addWheel(Object wheel, const WheelShapes& shapes, Object rimStages, Object rimLevels) const {
        addVariants(addScaled(wheel, "Tyres"), shapes.tyres, materials_.matt);
        addVariants(rimLevels, shapes.trims, materials_.gloss);
        // The spokes differ from stage to stage, while every stage repeats the same hoop. The Hoop
        // object has a collider and a tag but no renderer; its child Ring is what is seen.
        for (int stage = 0; stage < kStages; ++stage) {
            const Object rim = rimStages.addChild("Rim").setActive(stage == 0);
            const Shape& spokes = shapes.spokes[stage];
            offerToPaintStand(draw(rim.addChild("Spokes"), spokes, materials_.spokes), "rim", spokes);
            const Object hoop = offerToPaintStand(rim.addChild("Hoop"), "vannekeha", shapes.hoop);
            offerToPaintStand(draw(hoop.addChild("Ring"), shapes.hoop, materials_.hoop), "rim1", shapes.hoop);
        }
    }

    void addRearEnd() {
        // Two objects share the name WheelBack: the outer one is the axle and stays upright, and
        // the inner one spins inside it.
        rig_.axleBack = addAt(rig_.mainBody2, "WheelBack", layout_.rearAxle());
        const Object wheel = rig_.wheelBack = rig_.axleBack.addChild("WheelBack");
        addWheel(wheel, shapes_->rear, addScaled(wheel, "takakumi"),
                 withSpacer(addScaled(wheel, "WheelBack1")));
        const Object sprocket = drawDetail(addScaled(wheel, "Sprocket"), shapes_->sprocket, materials_.satin);
        if (hasPegsAndSprocket(model_.number))
            offerToPaintStand(sprocket, "ratas2", shapes_->sprocket);

        rig_.swingarm = addAt(rig_.mainBody2, "chassisparent", inSpace(layout_.pivot));
        // Every brake level holds its own full set of swingarms. A swingarm stage has to be
        // switched in the level that is shown, or in all of them, to be visible.
        for (int level = 0; level < kStages; ++level) {
            const Object rearEnd = addInBikeSpace(rig_.swingarm, "Variant").setActive(level == 0);
            for (const Shape& shape : shapes_->swingarms) {
                const Object arm = rearEnd.addChild("Swingarm").setActive(&shape == &shapes_->swingarms[0]);
                offerToPaintStand(draw(arm, shape, materials_.satin), "swingarm", shape);
                // The arm's space is the layout's, so the axle's position goes in unscaled.
                arm.addChild("takarenkaanpaikka", layout_.rearAxle());
            }
            // The brake is added after the arms, which leaves the arms counting from child 0.
            drawDetail(rearEnd.addChild("Brake"), shapes_->rearBrakes[level], materials_.satin);
        }

        // The sideways part of the upper eye is dropped to put the holder on the bike's middle
        // plane, while the aim below still uses the full line between the two eyes.
        const Vec3 eye = layout_.shockTop * Vec3(0, 1, 1);
        rig_.shock = addAt(rig_.mainBody2, "iskarinpaikka", eye,
                           lookRotation(layout_.shockBottom() - layout_.shockTop));
        addVariants(rig_.shock.setLocalScale(Vec3(scale_)), shapes_->shocks, materials_.satin);
    }

    void addBoltOns() {
        const Object body = rig_.mainBody2;
        addVariants(addInBikeSpace(body, "putkenpaikka"), shapes_->exhausts, materials_.chrome);
        addVariants(addInBikeSpace(body, "putkenpaikka1"), shapes_->exhaustTips, materials_.chrome);
        // Both the place and the direction are mirrored to the other side. With just one of them
        // mirrored, any sideways slant of the flame would disagree with the pipe.
        rig_.exhaustOutlet = addAt(body, "tuli", opposite(layout_.outlet),
                                   lookRotation(opposite(layout_.outlet - layout_.silencer)));
        addVariants(addInBikeSpace(body, "Intake"), shapes_->intakes, materials_.satin);
        addVariants(addInBikeSpace(body, "nitronpaikka"), shapes_->nitros, materials_.gloss);
        addVariants(addInBikeSpace(body, "takarauta"), shapes_->wheelieBars, materials_.satin);

        addTurbos();
    }

    /// A turbo that is bought for a bike with one of its own goes behind that.
    void addTurbos() const {
        const bool fromFactory = shapes_->look.has(Extra::Turbo);
        const Vec3 place = shapes_->turboPlace;
        // The shift of 0.17 is in layout units and is scaled along with the place: at a scale of
        // 1.5 it comes to about 0.26 metres.
        const Object bought =
            addAt(rig_.mainBody2, "turbonpaikka", fromFactory ? place - kForward * 0.17f : place);
        draw(addScaled(withSpacer(bought), "Turbo").setActive(false), shapes_->turbo, materials_.chrome);
        if (fromFactory) {
            const Object own =
                addAt(rig_.mainBody2, "turbo2", place).setLocalScale(Vec3(kUpgradedTurboScale));
            // The child divides out the holder's scale, so the turbo is drawn at scale_. With
            // scale_ at 1.24 the child gets 2, and 0.62 times 2 is 1.24 again. An upgrade that
            // sets the holder near 0.62 thus leaves the size about the same.
            draw(own.addChild("Turbo").setLocalScale(Vec3(scale_ / kUpgradedTurboScale)), shapes_->turbo,
                 materials_.chrome);
        }
    }

    void addMarkers() {
        const Object root = rig_.root, body = rig_.mainBody2;
        rig_.rightFoot = addAt(body, "rightleg", layout_.peg);
        rig_.leftFoot = addAt(body, "leftleg", opposite(layout_.peg));
        rig_.passengerSeat = addAt(body, "kyytilaisenpaikka", inSpace(layout_.pillion), euler(0, -90, 0));
        // Without a separate lamp, tailLight stays an empty handle in the rig, and users of the
        // rig have to allow for that.
        if (const Assembly& lamp = shapes_->tailLamp; !lamp.lamp.indices.empty()) {
            rig_.tailLight = addAt(body, "TailLight", shapes_->tailLampPlace).setLocalScale(Vec3(scale_));
            drawDetail(rig_.tailLight.addChild("Chrome"), lamp.chrome, materials_.chrome);
            drawDetail(rig_.tailLight.addChild("Lamps"), lamp.lamp, materials_.lamp);
        }

        // This is one metre behind the rear axle: a wheelbase of 1.2 gives z = -1.6.
        root.addChild("cameraplace4", {0, 0.35f, -1 - model_.wheelbase / 2});
        rig_.shadow = root.addChild("Shadow", {0, 0.01f, 0}).setTag("varjo");
        // The length runs from tyre edge to tyre edge. A layout with no rear track, a wheelbase of
        // 1.2 and a radius of 0.3 gives 0.5 by 1.8 at scale 1, and the sprite's margin makes that
        // 0.8 by 2.1. The margin itself isn't scaled.
        const Vec2 footprint =
            Vec2(layout_.rearTrack + 0.5f, layout_.wheelbase + 2 * layout_.radius) * scale_;
        rig_.shadow.add<SpriteRenderer>(SpriteSettings{.texture = materials_.shadow,
                                                       .color = colors::black.withAlpha(0.55f),
                                                       .size = footprint + Vec2(0.3f)});
        root.addChild("NameTag", {0, 2, 0});
        if (hasTwoRearWheels(model_.number))
            for (const int side : {1, 2})
                root.addChild(joined("takarengas", side), {(side - 1.5f) * layout_.rearTrack * scale_,
                                                           kSkidMarkerHeight, -model_.wheelbase / 2});
    }

    // The wheelbase comes straight from the model, which equals the layout's wheelbase times
    // scale_. The other measures are still in layout units and must be multiplied.
    void measure() {
        rig_.seat = inSpace(layout_.seat) * scale_;
        rig_.wheelbase = model_.wheelbase;
        rig_.wheelRadius = layout_.radius * scale_;
        rig_.tyreWidth = layout_.rear.width * scale_;
        rig_.rearTrack = layout_.rearTrack * scale_;
        rig_.frontTrack = layout_.frontTrack * scale_;
        rig_.travel = layout_.travel * scale_;
        rig_.shockLength = distance(layout_.shockTop, layout_.shockBottom()) * scale_;
    }

    const BikeModel& model_;
    BikeMaterials materials_;
    // Members are initialised in the order of declaration: layout_ refers into shapes_, and scale_
    // reads layout_, so these three must stay in this order.
    std::shared_ptr<const BikeDraft> shapes_;
    const BikeLayout& layout_;
    float scale_; ///< From the layout's size to the model's.
    BikeRig rig_;
};

} // namespace

BikeRig buildBike(Object root, const BikeModel& model) {
    return BikeBuilder(root, model).build();
}

} // namespace kickstand
