/*
 * Each frame picks one of four views from which rooms are active and what hangs on the stand, then
 * places the camera for it. The shot functions only describe a view, though those of the workshop
 * and booth also move their room to fit the bike or part. take() turns the description into a
 * pose, a field of view and a sideways lens shift.
 */
#include "content/wiring/garage/garage_view.h"

#include "content/worlds/garage/room_models.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"

namespace kickstand {

namespace {

constexpr float kBikeMiddle = 0.56f; ///< Metres above its tyres.
constexpr float kRiderMiddle = 0.85f;
constexpr float kFieldOfView = 42; ///< Degrees, on a screen of `kDesignAspect` or wider.
constexpr float kDesignAspect = 16.0f / 9;
constexpr float kWindowWidth = 400.0f / 720; ///< In heights of such a screen.
constexpr float kAsideEasing = 0.15f;        ///< Share of the way in each frame.
constexpr float kLowestPitch = -6;           ///< Any lower and the camera would meet the floor.
constexpr float kRowSwing = 15;              ///< Degrees that a drag may turn the view of a row.

} // namespace

void GarageView::lateUpdate() {
    // Asks the parent, because the workshop itself is switched off below while a part is being
    // painted.
    const bool inWorkshop = workshop.parent().activeSelf();
    const bool painting = inWorkshop && stand.childCount() > 0;
    booth.setActive(painting);
    workshop.setActive(!painting);
    // Comes after the switching above, so that a booth that has just been opened is furnished in
    // the same frame.
    for (Object room : {showroom, hall, booth})
        if (room.activeInHierarchy())
            room.get<Furnishing>().furnish();

    if (painting)
        take(boothShot());
    else if (inWorkshop)
        take(workshopShot());
    else if (showroom.activeSelf())
        take(rowShot(showroom, kStageHeight, {.distance = 3.3f, .pitch = 9, .yaw = 14}));
    else
        take(rowShot(hall, 0, {.distance = 3.3f, .pitch = 10, .yaw = 44}));
}

Vec2 GarageView::draggedAngles() const {
    const Vec3 angles = pivot().localEulerAngles();
    return {deltaAngle(0, angles.x), deltaAngle(0, angles.y)};
}

GarageView::Shot GarageView::workshopShot() const {
    const Object preview = tryFind("mopo33");
    const Object bike = preview ? preview : tryFind("mopo1");
    workshop.child("shade").setActive(bool(bike));
    // The room is moved to the bike, not the bike to the room. Without a bike it stays where it
    // last was.
    if (bike)
        workshop.setPosition(bike.position() - kUp * kStageHeight);

    const Vec2 dragged = draggedAngles();
    const bool hasRider = bool(tryFind("Tolvan_body"));
    return {.subject = workshop.position() + kUp * (kStageHeight + (hasRider ? kRiderMiddle : kBikeMiddle)),
            .distance = hasRider ? 3.1f : 2.95f,
            .pitch = glm::max(8 + dragged.x, kLowestPitch),
            .yaw = 24 + dragged.y,
            .aside = clamp01(pivot().position().x)};
}

GarageView::Shot GarageView::rowShot(Object room, float floorHeight, Shot shot) const {
    shot.subject = room.position() + kUp * (floorHeight + kBikeMiddle);
    shot.subject.x = pivot().position().x;
    // The sine keeps the swing within 15 degrees however far the pivot is turned: a drag of 30
    // gives 7.5, 90 gives 15 and 180 gives 0.
    shot.yaw += kRowSwing * std::sin(radians(draggedAngles().y));
    shot.aside = 1;
    return shot;
}

GarageView::Shot GarageView::boothShot() const {
    // Starts inside out, so the first live part sets both corners. If none is found, low stays
    // above high, and the stand's own position is used below.
    Vec3 low(std::numeric_limits<float>::max()), high = -low;
    for (MeshRenderer* part : stand.getAllBelow<MeshRenderer>())
        if (part->isLive()) {
            const auto [centre, extent] = part->bounds();
            low = glm::min(low, centre - extent);
            high = glm::max(high, centre + extent);
        }
    if (low.x > high.x)
        low = high = stand.position();
    const Vec3 subject = (low + high) / 2.0f;
    booth.setPosition(subject - kUp * kPaintedPartHeight);
    // Follows the diagonal of the part's box: 1.6 m gives 2.4, while 1 m or less stays at 1.5 and
    // 2 m is held at 2.8.
    return {.subject = subject,
            .distance = clamp(1.5f * distance(low, high), 1.5f, 2.8f),
            .pitch = 8,
            .aside = 1};
}

void GarageView::take(const Shot& shot) {
    const Quat rotation = euler(shot.pitch, shot.yaw, 0);
    object().setPose({shot.subject - rotation * kForward * shot.distance, rotation});
    studioLights.setPosition(shot.subject);

    // A narrower screen sees more above and below, never less to the sides.
    const Vec2 screen = world().screenSize();
    const float aspect = screen.x / screen.y;
    // At 4:3 this is 1.33, which widens the vertical field from 42 to about 54 degrees. From 16:9
    // upwards it is 1.
    const float taller = glm::max(1.0f, kDesignAspect / aspect);
    aside_ = lerp(aside_, shot.aside, kAsideEasing);

    auto& camera = object().get<Camera>();
    camera.fieldOfView = 2 * degrees(std::atan(std::tan(radians(kFieldOfView / 2)) * taller));
    // The divisor is the screen's width in design heights. It is 16/9 on all narrower screens, so
    // the full shift there is -0.3125, and it shrinks on wider ones.
    camera.lensShift.x = -aside_ * kWindowWidth / (aspect * taller);
}

} // namespace kickstand
