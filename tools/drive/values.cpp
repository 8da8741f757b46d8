/*
 * Looks up the values that print, expect and until ask for, and returns them as text. A name is a
 * kind, followed by a colon and a subject where the kind needs one; Driver::value tries the kinds
 * in turn and reads the world, its scene or a bike. Yes-or-no answers are 1 or 0, so that compare
 * can treat them as numbers. An unknown kind is a Failure.
 */
#include "drive/driver.h"

#include "online/room/race_bike.h"
#include "platform/audio/audio.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "platform/world.h"
#include "riding/bike_control.h"
#include "riding/second_bike/bike_controller.h"
#include "shared/number_text.h"

#include <fmt/core.h>

#include <filesystem>

namespace kickstand::drive {

namespace {

std::string flagText(bool flag) {
    return flag ? "1" : "0";
}

/// Whatever its type; an absent key is 0.
std::string storedText(const Prefs& prefs, std::string_view key) {
    // The type is not asked for but found by trying: a text that is not empty wins, then a float
    // that is not 0, and the integer is what remains. A stored float of 0 therefore falls through
    // to the integer reading.
    if (std::string text = prefs.getText(key); !text.empty())
        return text;
    return prefs.getFloat(key) != 0 ? plainText(prefs.getFloat(key)) : std::to_string(prefs.getInt(key));
}

/// The text on the object itself, or else the first one below it.
std::string shownText(Object object) {
    if (const auto* field =
            object.tryGet<InputField>()) // what was typed, though the field shows only its end
        return field->text();
    const std::vector<Text*> texts = object.getAllBelow<Text>();
    return (texts.empty() ? object.get<Text>() : *texts.front()).text();
}

using Readings = std::vector<std::pair<std::string_view, float>>;

// Brings two kinds of bike component to one set of names, so a script need not know which of them
// the scene uses. The lap comes from a third component and is 0 without it.
Readings readingsOf(Object object) {
    const auto* race = object.tryGet<RaceBike>();
    const float lap = race ? race->competitiontimer : 0;
    if (const auto* bike = object.tryGet<BikeController>())
        return {{"speed", bike->bikeSpeed},
                {"wheelie", bike->isFrontWheelInAir ? std::max(bike->noseUp(), 0.0f) : 0},
                {"endo", bike->isBackWheelInAir ? std::max(-bike->noseUp(), 0.0f) : 0},
                {"gear", float(bike->CurrentGear + 1)},
                {"crashed", float(bike->crashed)},
                {"lap", lap}};
    const BikeControl& bike = object.get<BikeControl>();
    return {{"speed", bike.speed},
            {"wheelie", bike.Wheelie},
            {"endo", bike.Endo},
            {"gear", float(bike.currentGear)},
            {"crashed", float(bike.crash)},
            {"lap", lap}};
}

std::string bikeText(Object bike, std::string_view reading) {
    for (const auto& [name, value] : readingsOf(bike))
        if (name == reading)
            return plainText(value);
    throw Failure(fmt::format("a bike has no value \"{}\"", reading));
}

} // namespace

std::string Driver::value(std::string_view name) {
    const std::size_t colon = name.find(':');
    const std::string_view kind = name.substr(0, colon);
    // Only the first colon parts the name, so the subject may hold more of them. The test is
    // needed because npos + 1 wraps to 0, which would make the whole name its own subject.
    const std::string_view subject = colon == name.npos ? "" : name.substr(colon + 1);
    Scene& scene = world_.scene();

    if (kind == "scene")
        return std::to_string(world_.sceneIndex());
    if (kind == "timescale")
        return plainText(world_.clock().timeScale());
    if (kind == "volume")
        return plainText(world_.audio().listenerVolume());
    if (kind == "objects")
        return std::to_string(scene.objectCount());
    if (kind == "pref")
        return storedText(world_.prefs(), subject);
    if (kind == "text")
        return shownText(scene.find(subject));
    if (kind == "exists")
        return flagText(bool(scene.tryFind(subject)));
    // tryFind goes first, so an absent object reads as 0 and find is not reached.
    if (kind == "onscreen")
        return flagText(scene.tryFind(subject) && world_.ui().isOnScreen(scene.find(subject)));
    if (kind == "file") {
        std::error_code unreadable;
        // With an error code, exists does not throw for a path it cannot examine, which then reads
        // as 0.
        return flagText(std::filesystem::exists(std::string(subject), unreadable));
    }
    // The subject here is the reading wanted, not an object; the bike is the one named mopo.
    if (kind == "bike")
        return bikeText(scene.find("mopo"), subject);
    if (kind == "x" || kind == "y" || kind == "z")
        return plainText(scene.find(subject).position()[kind[0] - 'x']);
    throw Failure(fmt::format("there is no value \"{}\"", name));
}

} // namespace kickstand::drive
