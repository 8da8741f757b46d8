/*
 * Switches the map camera's view, keeps a marker over its target and puts a tapped hint out of
 * sight. The tap is stored in the preferences, so start() hides the hint in later scenes too.
 */
#include "modes/props/guides.h"

#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"

namespace kickstand {

namespace {

constexpr float kWideViewFarClip = 222;

constexpr std::string_view kHintSeenKey = "showed";
constexpr Vec3 kOutOfSight{9999, 9999, 0};

} // namespace

void zoommap::zoomnow() {
    iszoomed = !iszoomed;
    Camera& camera = find<Camera>("mapcamera");
    camera.orthographicSize = iszoomed ? kWideView : kNearView;
    // The far clip is set only for the wide view and keeps that value after zooming back in.
    if (iszoomed)
        camera.farClip = kWideViewFarClip;
}

void nuoliseuraa::update() {
    object().setPosition({kohde.position().x, object().position().y, kohde.position().z});
}

void move::start() {
    showed = prefs().getInt(kHintSeenKey) == 1;
    if (showed)
        object().setPosition(kOutOfSight);
}

void move::clickme() {
    object().setPosition(kOutOfSight);
    showed = true;
    prefs().setInt(kHintSeenKey, 1);
}

} // namespace kickstand
