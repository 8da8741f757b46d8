/*
 * Builds a trap across the straight: a trigger strip, a flash and a camera model on a pole, a
 * render camera that is normally off, and two paper prints. Photographer polls the flash object
 * each frame; when it first finds it lit, it draws one still into the render texture, writes the
 * speed from the nopeuskamera on the same object into both captions and starts the small print's
 * timer. Clicking the small print calls both components, and closing the big one restores volume
 * and time. addSpeedTrap has to set the render camera before addPhotos, which reads its target.
 */
#include "content/screens/widgets.h"
#include "content/worlds/free_ride/sections.h"
#include "content/worlds/kit/palette.h"
#include "modes/props/speed_camera.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/sprite_renderer.h"
#include "platform/world.h"
#include "riding/sound/sound_player.h"
#include "shared/layers.h"

namespace kickstand::free_ride {
namespace {

constexpr Vec3 kLine{-130, 0, 0}; ///< Across the long straight.
constexpr Vec3 kPole{16, 0, -6.8f};
constexpr Vec3 kLens{-0.5f, 2.75f, 0};

constexpr Vec2 kPhotoPixels{640, 400};
constexpr float kPhotoHeight = 3.4f; ///< Metres of the world, at the bike.
constexpr float kPhotoShownFor = 8;

// The post ends at 2.5 and the housing starts at 2.95 - 0.55 = 2.4, so they overlap without a gap.
// The housing's front is at x = -0.35, which leaves the eyes at -0.37 just clear of it.
Shape cameraOnPole() {
    const auto eye = [](float y, float radius, Color color) {
        return roundPanel({}, radius, 12, color).rotate(0, 90, 0).move({-0.37f, y, 0});
    };
    return post({}, kUp * 2.5f, 0.22f, 0.18f, palette::steel)
        .add(bevelledBox({0.7f, 1.1f, 0.7f}, 0.08f).move(kUp * 2.95f).paint(palette::signalYellow))
        .add(box({1, 0.06f, 0.8f}).move({-0.12f, 3.52f, 0}).paint(palette::iron))
        .add(eye(3.18f, 0.2f, palette::glass))
        .add(eye(2.72f, 0.16f, palette::signalRed));
}

/// Takes the picture when the flash goes, and shows it for a while.
class Photographer : public Behaviour {
public:
    Ref<Camera> camera;
    Object smallPhoto, bigPhoto;

    void lateUpdate() override {
        // Child 0 is the flash because addSpeedTrap adds it first; a child put before it would be
        // watched instead.
        const bool flashing = object().child(0).activeSelf();
        // A flash that stays lit for several frames gives one picture, and it must be seen dark
        // again before the next. The photo is taken ahead of the visibility test below, so the
        // small print appears in the same frame.
        if (flashing && !flashed_)
            takePhoto();
        flashed_ = flashing;
        smallPhoto.setActive(levelTime() < shownUntil_);

        // The menu counts as open while it sits at its local origin. Giving way to it hides the
        // big print but leaves time scale and volume as they are.
        const bool menuIsShown = find("gamemenu").localPosition() == Vec3();
        if (bigPhoto.activeSelf() && menuIsShown)
            bigPhoto.setActive(false);
    }

    /// In silence, and in front of the popups.
    void holdUp() {
        world().audio().setListenerVolume(0);
        // Moves the whole isoparent group, so the print keeps its place within it. The print is
        // neither opened nor is time stopped here.
        bigPhoto.parent().setParent(find("Canvas"), Keep::LocalPose);
    }

    void rideOn() {
        bigPhoto.setActive(false);
        // An end time of zero makes the small print fail the levelTime() test in the next
        // lateUpdate.
        shownUntil_ = 0;
        restoreListenerVolume(world());
        setTimeScale(1);
    }

private:
    void takePhoto() {
        const Vec3 subject = find("mopo").position() + kUp;
        const Object lens = camera->object().lookAt(subject);
        // Picks the angle that fits kPhotoHeight at the subject's distance, so the bike fills the
        // picture equally from near or far. At 17 m it is 2 * atan(1.7 / 17), about 11.4 degrees.
        camera->fieldOfView = 2 * degrees(std::atan(kPhotoHeight / 2 / distance(lens.position(), subject)));
        // The camera is on for this one draw, so its texture keeps the still afterwards and costs
        // nothing in other frames. The flash is still lit at this point and shows in the picture.
        camera->setEnabled(true);
        world().draw();
        camera->setEnabled(false);

        const std::string caption =
            std::to_string(roundToInt(object().get<nopeuskamera>().speedis)) + " km/h";
        for (Object photo : {smallPhoto, bigPhoto})
            photo.descendant("photo caption").get<Text>().setText(caption);
        shownUntil_ = levelTime() + kPhotoShownFor;
    }

    bool flashed_ = false;
    float shownUntil_ = 0;
};

/// A picture on white paper, with room below it for a caption.
Object addPrint(Object parent, std::string_view name, std::string_view pictureName, float width,
                TexturePtr texture) {
    // Everything scales from the width. For 176 the picture is 176 x 110, the border 7.5 and the
    // foot 28.6, which makes the paper about 191 x 146.
    const Vec2 picture = kPhotoPixels * (width / kPhotoPixels.x);
    const float border = 4 + width / 50, foot = 16 + width / 14;
    const Object paper = addGroup(parent, name);
    paper.add<Image>(
        ImageSettings{.size = picture + Vec2(2 * border, border + foot), .color = theme::text, .radius = 6});
    // The foot is deeper than the border, so the picture moves up by half the difference to keep
    // equal margins at the top and sides.
    addGroup(paper, pictureName, {0, (foot - border) / 2})
        .add<RawImage>(RawImageSettings{.size = picture, .texture = texture});
    addLabel(paper, "photo caption", "", {0, -(picture.y + border) / 2},
             {.style = {Font::Heading, foot * 0.7f, theme::window}});
    return paper;
}

void addPhotos(Scene& scene, nopeuskamera& trap, Photographer& photographer) {
    const Object corner = addAnchored(scene.find("riding"), "photo place", edge::topRight, {-320, -168});
    const Object small = addPrint(corner, "speed photo", "nopeuskuva", 176, photographer.camera->target);
    Button& enlarge = small.setLocalEulerAngles({0, 0, 4}).add<Button>();
    enlarge.onClick.add(trap, &nopeuskamera::avaakuvaisoksi);
    enlarge.onClick.add(photographer, &Photographer::holdUp);

    const Object big = addGroup(addGroup(scene.find("Canvas"), "isoparent"), "big photo");
    addDimmer(big);
    // At 720 wide the paper is about 536 tall; raised by 48, it ends near -220 and leaves room for
    // the button at -280.
    addPrint(big, "big print", "isokuva", 720, nullptr).setLocalPosition({0, 48, 0});
    Button& close = addButton(big, "close photo", "Ride on", {0, -280}, {.kind = ButtonKind::Primary});
    close.keys = {Key::Enter, Key::Space, Key::PadA};
    close.onClick.add(photographer, &Photographer::rideOn);

    photographer.smallPhoto = small.setActive(false);
    photographer.bigPhoto = big.setActive(false);
}

} // namespace

void addSpeedTrap(Scene& scene) {
    const Object line = scene.create("nopeuskamera", kLine);
    line.add<BoxCollider>(BoxColliderSettings{.size = {1, 5, 18}, .centre = kUp * 2.5f, .trigger = true});

    const Object flash = line.addChild("flash", kPole + kLens).setActive(false);
    flash.add<Light>(
        LightSettings{.kind = LightKind::Point, .color = colors::white, .intensity = 2, .range = 26});
    flash.add<SpriteRenderer>(
        SpriteSettings{.size = Vec2(7), .facing = SpriteFacing::Camera, .blending = Blending::Additive});
    addModel(line, "speed camera", kPole, cameraOnPole)
        .setTag(surface::obstacle)
        .add<BoxCollider>(BoxColliderSettings{.size = {0.25f, 3, 0.25f}, .centre = kUp * 1.5f});
    addWarningSign(scene, "SPEED CAMERA", kLine + Vec3(-50, 0, -8), 90);

    Photographer& photographer = line.add<Photographer>();
    // The texture has the proportions of kPhotoPixels, which addPrint also uses, so the picture is
    // not stretched. The mask keeps the map sheet out of it.
    photographer.camera = line.addChild("lens", kPole + kLens - kRight)
                              .add<Camera>(CameraSettings{
                                  .nearClip = 1,
                                  .farClip = 150,
                                  .layerMask = ~layerBit(kMapLayer),
                                  .target = makeRenderTexture(int(kPhotoPixels.x), int(kPhotoPixels.y))});
    photographer.camera->setEnabled(false);
    addPhotos(scene, line.add<nopeuskamera>(), photographer);
}

} // namespace kickstand::free_ride
