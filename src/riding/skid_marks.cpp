/*
 * Draws tyre marks as one mesh built from a ring of sections. A WheelSkidmarks adds a section in
 * each fixed step while its tyre drifts, and passes back the index it got last, which links the
 * sections into strips. An addition only raises a flag; lateUpdate then rebuilds the whole mesh
 * once, however many sections came in. The same lateUpdate hands out emitters when skidmake has
 * been cleared.
 */
#include "riding/skid_marks.h"

#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_renderer.h"
#include "riding/bike_control.h"
#include "shared/keys.h"

namespace kickstand {

void Skidmarks::awake() {
    // The ring takes its size here, and later indices are taken modulo maxMarks, so maxMarks must
    // not grow afterwards.
    skidmarks.assign(maxMarks, {});
    mesh_ = std::make_shared<Mesh>();
    object().get<MeshRenderer>().setMesh(mesh_);
}

void Skidmarks::start() {
    object().setPose({}); // the mesh is in world space
}

void Skidmarks::lateUpdate() {
    if (!skidmake)
        fitEmitters([](std::string_view vehicle) { return vehicle != "vastusmopo"; });
    if (std::exchange(updated, false))
        rebuildMesh();
}

void Skidmarks::testtt() {
    fitEmitters([](std::string_view vehicle) { return vehicle == "mopo"; });
}

void Skidmarks::fitEmitters(bool (*wanted)(std::string_view vehicleName)) {
    // A wheel that has an emitter is passed over, so calling this again for new wheels doubles
    // nothing.
    for (const WheelCollider* collider : world().physics().wheels()) {
        const Object wheel = collider->object();
        if (wheel.parent() && wanted(wheel.parent().name()) && !wheel.tryGet<WheelSkidmarks>())
            wheel.add<WheelSkidmarks>();
    }
    skidmake = true;
}

int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    // Nothing is stored, and the -1 makes the caller's next section start a new strip.
    if (intensity < 0)
        return -1;
    // The running index goes on counting while the slot wraps: with 1024 slots, section 1030
    // overwrites slot 6.
    markSection& section = skidmarks[numMarks % maxMarks];
    section = {.pos = pos + normal * groundOffset,
               .normal = normal,
               .intensity = std::min(intensity, 1.0f),
               .lastIndex = lastIndex};
    if (lastIndex != -1) {
        markSection& previous = skidmarks[lastIndex % maxMarks];
        // The cross product points sideways over the ground. Half of a width of 0.275 puts each
        // edge 0.1375 from the middle.
        const Vec3 toEdge = normalized(cross(section.pos - previous.pos, normal)) * markWidth / 2.0f;
        section.posl = section.pos + toEdge;
        section.posr = section.pos - toEdge;
        // A strip's first section has no direction yet, so it borrows the edges of the second.
        if (previous.lastIndex == -1) {
            previous.posl = section.posl;
            previous.posr = section.posr;
        }
    }
    updated = true;
    return numMarks++;
}

void Skidmarks::rebuildMesh() {
    mesh_->vertices.clear();
    mesh_->indices.clear();
    ++mesh_->version;
    const auto addEdges = [&](const markSection& section, float along) {
        const Color32 rubber = colors::black.withAlpha(section.intensity * darkness);
        mesh_->vertices.push_back({section.posl, section.normal, {0, along}, rubber});
        mesh_->vertices.push_back({section.posr, section.normal, {1, along}, rubber});
    };
    for (const markSection& section : std::span(skidmarks).first(std::min(numMarks, maxMarks))) {
        // With 1030 sections added and room for 1024, running indices below 6 are overwritten.
        // Links to 6 or lower are left out, as an overwritten slot would join this section to an
        // unrelated mark.
        if (section.lastIndex == -1 || section.lastIndex <= numMarks - maxMarks)
            continue;
        const auto first = std::uint32_t(mesh_->vertices.size());
        addEdges(skidmarks[section.lastIndex % maxMarks], 0);
        addEdges(section, 1);
        // Corners 0 and 1 are the left and right edges of the earlier section, 2 and 3 those of
        // this one; two triangles fill the quad.
        for (std::uint32_t corner : {0, 2, 1, 2, 3, 1})
            mesh_->indices.push_back(first + corner);
    }
}

void WheelSkidmarks::start() {
    wheel_col = object().get<WheelCollider>();
    skidmarks = tryFind<Skidmarks>("Skidmarks");
    if (!skidmarks)
        log().info("No skidmarks object found. Skidmarks will not be drawn");
    if (object().name() == "WheelBackWheelCollider")
        skidCaller = object().root().tryGet<BikeControl>();
    if (skidCaller && hasTwoRearWheels(skidCaller->mopo))
        takanakki = {skidCaller->object().descendant("takarengas1"),
                     skidCaller->object().descendant("takarengas2")};
}

void WheelSkidmarks::fixedUpdate() {
    constexpr float kTyreMarkerHeight = 0.2f;
    constexpr float kStepsAhead = 2; // the hit is a step old, and the bike is drawn up to a step on
    const WheelHit* hit = wheel_col->groundHit();
    // A tyre in the air has no ground to mark, and its strip ends there.
    if (!skidmarks || !skidCaller || !skidCaller->suttaa || !hit) {
        // Without this the next drift would be joined to the last one by a mark across the gap.
        lastSkidmark = {-1, -1};
        return;
    }

    const auto extend = [&](int strip, Vec3 point) {
        // A sideways slip of 1 gives an intensity of 0.5, and 2 or more gives the full 1. The
        // slip's sign is dropped because AddSkidMark refuses negative values.
        lastSkidmark[strip] =
            skidmarks->AddSkidMark(point, hit->normal, std::abs(hit->sidewaysSlip) / 2, lastSkidmark[strip]);
    };
    // Two tyres share one collider, so both strips use its normal and slip, and only their points
    // differ.
    if (takanakki[0])
        for (int strip : {0, 1})
            extend(strip, takanakki[strip].position() - kTyreMarkerHeight * kUp);
    else
        extend(0, hit->point + skidCaller->object().get<Rigidbody>().velocity() * kStepsAhead * kStepTime);
}

} // namespace kickstand
