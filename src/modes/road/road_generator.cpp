/*
 * Builds the road in front of the rider and clears it away again. One second after the start,
 * findparts lays a straight; from then on update adds at most one tile a frame while the rider is
 * close to the newest one. Each new tile starts at the end position and rotation recorded from the
 * tile before, so these two fields and lastTile have to change together. Hills, obstacles and
 * props become children of the tile and go with it when its roadDestruction finds the rider too
 * far off. The sliders write straight into the generator's settings, which the next tile uses.
 */
#include "modes/road/road_generator.h"

#include "modes/road/road_vehicles.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/immediate.h"
#include "platform/ui/ui.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

constexpr float kSetUpDelay = 1;
constexpr float kLayingDistance = 80; ///< From the rider to the start of the newest tile.
constexpr float kLeastRoll = 5;       ///< Degrees that call for a lean tile.

constexpr float kCarDropHeight = 2;
constexpr float kCarSideStep = 2; ///< Along the world's x axis, whichever way the road runs.
constexpr float kObstacleDropHeight = 5;
constexpr float kObstacleLift = 2;

constexpr int kSelectorShowingFirstChild = 3;

} // namespace

Operations roadGenerate::operations() const {
    static constexpr Operation table[] = {operation<&roadGenerate::findparts>("findparts")};
    return table;
}

Sequence roadGenerate::findparts() {
    co_await wait(kSetUpDelay);
    const Object tile = instantiate(roadPref_Straight, roadEnd());
    // Instances carry "(Clone)" after their template's name, hence the demand on the name of the
    // straight template.
    lastTile = find("road_straight(Clone)");
    player = tryFind("mopo");
    roadHardess = glm::clamp(roadHardess, 0, 100);
    lastRoadTilePosition = tile.child(kTileEnd).position();
    // Set last, so that update() does nothing until there is a tile and a recorded end to build
    // on.
    ready = true;
}

void roadGenerate::update() {
    if (!ready || !lastTile)
        return;
    if (!player)
        player = tryFind("mopo");
    // Written as a negated "less than" so that a distance that is not a number lays no tile; with
    // ">=" it would lay one every frame.
    if (!player || !(distance(lastTile.position(), player.position()) < kLayingDistance))
        return;

    // Two draws compete, and a tie goes to the flat tile. At hillsPercentage 50 both run from 0 to
    // 4, so 10 of the 25 pairs, or 40 per cent, give a slope. Above 100 the second upper limit
    // would become negative, so the setting has to stay within 0..100.
    const int hilliness = random().integer(0, hillsPercentage / 10);
    const int flatness = random().integer(0, 10 - hillsPercentage / 10);
    if (hilliness > flatness)
        makeRoadSegment(chooseSlope());
    else
        layFlatTile();
}

const Template& roadGenerate::chooseSlope() const {
    const bool tossedUp = random().integer(0, 2) == 1;
    const float height = lastRoadTilePosition.y;
    // The limits overrule the toss. With maxRoadHeight 20, a road end at 21 goes down, one at -21
    // goes up, and between them either is equally likely.
    if (height > float(maxRoadHeight))
        return roadPref_Down;
    return tossedUp || height < -float(maxRoadHeight) ? roadPref_Up : roadPref_Down;
}

void roadGenerate::layFlatTile() {
    // The upper limit is exclusive. At roadHardess 25 the draw is 0 to 4: the straight or one of
    // the first four curves. From 60 on the lower limit rises above 0 and straights drop out. At
    // 100 the draw is 9 to 19, of which just 9 and 10, the sharpest pair, pass the check below.
    const int kind = random().integer(glm::clamp((roadHardess - 55) / 5, 0, 50), roadHardess / 5);
    if (kind > std::ssize(roadPref_Curves))
        return; // the next frame draws again
    makeRoadSegment(kind <= 0 ? roadPref_Straight : roadPref_Curves[kind - 1]);
    makeSideHills();
    makeSpoilers();
    makeSideProps();
}

void roadGenerate::makeRoadSegment(const Template& wanted) {
    // Euler angles run from 0 to 360, so a roll of 350 means 10 degrees the other way. A roll of
    // 10 takes LeanR and 350 takes LeanL, whatever was wanted, be it a curve or a slope; within 5
    // degrees of level the wanted tile is laid.
    const float roll = lastTile.root().eulerAngles().z;
    const Template& recipe = roll > kLeastRoll && roll < 180         ? roadPref_LeanR
                             : roll > 180 && roll < 360 - kLeastRoll ? roadPref_LeanL
                                                                     : wanted;
    // Taken before the new tile moves the recorded end on, because the new tile starts here and
    // addCar needs the same place.
    const Pose oldEnd = roadEnd();
    lastTile = instantiate(recipe, oldEnd);
    const Object end = lastTile.child(kTileEnd);
    lastRoadTilePosition = end.position();
    lastRoadTileEndRotation = end.eulerAngles();
    if (happens(traffic) && !trafficCount.empty())
        addCar(oldEnd.position);
}

// Puts a car at the start of the new tile, but turned to the heading of that tile's end, which
// makeRoadSegment has recorded by now. An oncoming car is turned by another 180 degrees and set on
// the other side. It does not become a child of the tile, since it drives on to others.
void roadGenerate::addCar(Vec3 place) {
    const bool oncoming = random().integer(0, 2) == 1;
    const Pose pose{place + Vec3(oncoming ? -kCarSideStep : kCarSideStep, kCarDropHeight, 0),
                    euler(lastRoadTileEndRotation + kUp * (oncoming ? 180.0f : 0.0f))};
    // Has to be set before vehicleScript::start runs, which takes the right lane for any name but
    // the left one and then looks for its first waypoint.
    instantiate(random().pick(trafficCount), pose).get<vehicleScript>().nameWP_GO =
        oncoming ? kLeftLane : kRightLane;
}

void roadGenerate::makeSideHills() {
    if (hillsCount.empty())
        return;
    addHill(kRightLane, 1);
    // The right side gets a hill on every flat tile, the left side on six draws out of ten.
    if (random().integer(0, 10) <= 5)
        addHill(kLeftLane, -1);
}

void roadGenerate::addHill(std::string_view lane, int side) {
    const Object hill = attachOneOf(hillsCount, lastTile.child(lane).position());
    hill.translate(kRight * float(random().integer(40 * side, 80 * side)));
    hill.rotate(kUp * float(random().integer(0, 360)));
    hill.setLocalScale({random().real(0.7f, 1.2f), random().real(0.7f, 1.2f), random().real(0.7f, 1.2f)});
}

void roadGenerate::makeSpoilers() {
    if (obstaclesCount.empty() || !happens(spoilers))
        return;
    const Object anchor = lastTile.child(random().integer(0, 2) == 0 ? kLeftLane : kRightLane);
    attachOneOf(obstaclesCount, anchor.position() + kUp * kObstacleDropHeight).translate(kUp * kObstacleLift);
}

void roadGenerate::makeSideProps() {
    if (propsCount.empty() || !happens(sideProps))
        return;
    const Object prop = attachOneOf(propsCount, lastTile.child(kRightLane).position());
    // Both offsets count from the right lane, so a prop on the left needs the larger one to get
    // past the left lane as well.
    const int across = random().integer(0, 2) == 0 ? random().integer(7, 10) : random().integer(-12, -15);
    prop.translate(kRight * float(across));
}

// The choices must not be empty, which the callers check first. Parenting to lastTile means that
// this has to come after makeRoadSegment, or the piece would hang on the previous tile.
Object roadGenerate::attachOneOf(const std::vector<Template>& choices, Vec3 position) {
    return instantiate(random().pick(choices), {position, roadEnd().rotation}).setParent(lastTile);
}

bool roadGenerate::happens(int percent) const {
    // Draws 1 to 100, so 0 per cent never happens and 100 per cent always does.
    return random().integer(1, 101) <= percent;
}

void roadDestruction::start() {
    send("findparts");
    if (isoikee && prefs().getInt(keys::ride) == kSelectorShowingFirstChild)
        object().child(0).setActive(true);
}

Operations roadDestruction::operations() const {
    static constexpr Operation table[] = {operation<&roadDestruction::findparts>("findparts")};
    return table;
}

Sequence roadDestruction::findparts() {
    co_await wait(kSetUpDelay);
    ready = true;
}

void roadDestruction::update() {
    if (!ready)
        return;
    if (!playerDriver)
        playerDriver = tryFind("mopo");
    // The distance counts in every direction, ahead as well as behind. destroyInMeters therefore
    // has to be well above kLayingDistance plus a tile's length, or fresh tiles would vanish
    // before the rider gets to them.
    if (playerDriver && distance(object().position(), playerDriver.position()) > float(destroyInMeters))
        object().destroy();
}

void onScreenConrols::onGui() {
    struct Dial {
        std::string_view caption;
        float onScreenConrols::*value;
        int RoadSettings::*setting;
        float x, captionY, valueY, sliderY, sliderHeight;
    };

    const float w = world().screenSize().x, h = world().screenSize().y;
    const float top = std::floor(h / 20), belowTop = std::floor(h / 8), bottom = h / 1.95f;
    using Self = onScreenConrols;
    // Ties each slider's float to the setting it controls through member pointers, so a further
    // dial needs a row here and no new drawing code. The table is rebuilt on each call because the
    // places depend on the screen size.
    const Dial dials[] = {
        {"Curvature", &Self::curvatureSliderValue, &RoadSettings::roadHardess, w / 1.4f, top, bottom,
         belowTop, 150},
        {"Hills", &Self::hillsSliderValue, &RoadSettings::hillsPercentage, w / 1.3f, top, bottom, belowTop,
         150},
        {"Traffic", &Self::trafficSliderValue, &RoadSettings::traffic, w / 1.2f, top, bottom, belowTop, 150},
        {"Spoilers", &Self::spoilersSliderValue, &RoadSettings::spoilers, w / 1.1f, top, h / 3.8f, belowTop,
         60},
        {"SideProps", &Self::sidepropsSliderValue, &RoadSettings::sideProps, w / 1.1f, h / 3.2f, bottom,
         h / 2.7f, 60},
    };

    drawRoadHint(world(), "Use scrolls at upper right corner to change road generation settings in realtime");
    Immediate& gui = world().ui().immediate();
    roadGenerate& generator = object().get<roadGenerate>();
    for (const Dial& dial : dials) {
        float& value = this->*dial.value;
        // Black, then light one pixel up and left, so that the black reads as a shadow on the dark card.
        const std::string figure = joined(roundToInt(value));
        for (const auto& [shift, color] : {std::pair{0.0f, colors::black}, std::pair{-1.0f, colors::white}}) {
            gui.label({dial.x + shift, dial.captionY + shift, 10, 30}, dial.caption, {.color = color});
            gui.label({dial.x + shift, dial.valueY + shift, 10, 30}, figure, {.color = color});
        }
        value = gui.slider({dial.x, dial.sliderY, 10, dial.sliderHeight}, Direction::Vertical, value, 100, 0,
                           colors::white.withAlpha(0.3f));
        // Overwrites the setting on every pass, so the values given to the constructor, or set
        // elsewhere, last only until the next onGui. The slider keeps its fraction while the
        // generator gets a whole number.
        generator.*dial.setting = roundToInt(value);
    }
}

void drawRoadHint(World& world, std::string_view hint) {
    const Vec2 at{std::floor(world.screenSize().x / 2), world.screenSize().y / 1.095f};
    world.ui().immediate().label({at.x, at.y, 1, 20}, hint, {.color = colors::grey});
    world.ui().immediate().label({at.x - 1, at.y - 1, 1, 20}, hint);
}

} // namespace kickstand
