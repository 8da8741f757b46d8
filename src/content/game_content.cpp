/*
 * Fills one Content with the game's templates and scenes and returns it by value. The scenes
 * listed here are registered under an index and a name together with a builder function, which is
 * handed over and not called at this point. Larger groups, such as the bikes and the rooms, are
 * added to the same object by helpers.
 */
#include "content/game_content.h"

#include "content/models/bike/bike_templates.h"
#include "content/screens/garage/garage_scene.h"
#include "content/screens/online/lobby_scene.h"
#include "content/screens/online/online_screens.h"
#include "content/screens/popups.h"
#include "content/worlds/course/course.h"
#include "content/worlds/endless/demo_scenes.h"
#include "content/worlds/endless/endless_road.h"
#include "content/worlds/main_ride.h"
#include "content/worlds/online/room_scenes.h"
#include "content/worlds/tracks/track_scenes.h"
#include "content/worlds/traffic_road/traffic_road.h"
#include "shared/scenes.h"

namespace kickstand {

Content gameContent() {
    Content content;
    addBikeTemplates(content);
    content.addTemplate(newRecordTemplate());
    content.addTemplate(videoReelTemplate());
    addCourseTemplates(content);
    content.addScene(SceneIndex::Garage, "garage", buildGarageScene);
    content.addScene(SceneIndex::Town, "town", buildMainRide);
    content.addScene(SceneIndex::Tracks, "tracks", buildTracksScene);
    content.addScene(SceneIndex::DriftTrack, "drift", buildDriftScene);
    // The name comes from a constant, so code that refers to the lobby by that constant still
    // matches after a rename.
    content.addScene(SceneIndex::Lobby, std::string(kLobbySceneName), buildLobbyScene);
    content.addScene(SceneIndex::WheelieTrack, "wheelie", buildWheelieScene);
    content.addScene(SceneIndex::EndlessRoad, "endless road", buildEndlessScene);
    content.addScene(SceneIndex::TrafficRoad, "traffic road", buildTrafficRoadScene);
    content.addScene(SceneIndex::Course, "course", buildCourseScene);
    content.addScene(SceneIndex::StickPark, "stick park", buildStickPark);
    addRoadDemos(content);
    addRoomScenes(content);
    return content;
}

} // namespace kickstand
