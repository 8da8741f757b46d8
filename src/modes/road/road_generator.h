// The endless road: laid tile by tile ahead of the rider, and taken away behind.
#pragma once

#include "platform/core/behaviour.h"

#include <array>

namespace kickstand {

// The children that every tile has. A tile runs along its own z axis, from its origin to its end marker. It
// may have many waypoints in each lane; the first is where things are put on it and beside it.
inline constexpr std::string_view kTileEnd = "roadEndCoords";
inline constexpr std::string_view kRightLane = "laneR1";
inline constexpr std::string_view kLeftLane = "laneL1";

struct RoadSettings {
    Template roadPref_Straight; ///< Must be named "road_straight".

    /// Right and then left, for each sharpness: light, easy, medium, hard and extreme.
    std::array<Template, 10> roadPref_Curves;
    Template roadPref_Up, roadPref_Down;
    Template roadPref_LeanR, roadPref_LeanL; ///< Laid after a tile that is rolled to one side.

    std::vector<Template> hillsCount, obstaclesCount, propsCount;
    std::vector<Template> trafficCount; ///< Each carries a `vehicleScript`.

    // All 0..100.
    int roadHardess = 0; ///< Curvature: every 10 lets in a sharper pair of bends.
    int hillsPercentage = 0;
    int traffic = 0;   ///< The chance of a car on a tile.
    int spoilers = 0;  ///< The chance of an obstacle on a flat tile.
    int sideProps = 0; ///< The chance of a prop beside a flat tile.

    int maxRoadHeight = 0; ///< Above this the road only descends, and as far below zero it only climbs.
};

/// Lays a new tile whenever the rider nears the newest one.
class roadGenerate : public Behaviour, public RoadSettings {
public:
    explicit roadGenerate(RoadSettings settings) : RoadSettings(std::move(settings)) {}

    Object lastTile;
    Vec3 lastRoadTilePosition{0, -0.5f, 0}; ///< Where the next tile starts.
    Vec3 lastRoadTileEndRotation;           ///< Its Euler angles.
    Object player;
    bool ready = false;

    void start() override { send("findparts"); }
    void update() override;
    Operations operations() const override;

    /// Lays the first straight, and one more each time that it runs again.
    Sequence findparts();

    void makeRoadSegment(const Template& wanted);
    void makeSideHills();
    void makeSpoilers();
    void makeSideProps();

private:
    Pose roadEnd() const { return {lastRoadTilePosition, euler(lastRoadTileEndRotation)}; }
    const Template& chooseSlope() const;
    void layFlatTile();
    void addCar(Vec3 place);
    void addHill(std::string_view lane, int side);
    Object attachOneOf(const std::vector<Template>& choices, Vec3 position);
    bool happens(int percent) const;
};

/// Takes its tile away, with all that stands on it, once the rider is far off.
class roadDestruction : public Behaviour {
public:
    int destroyInMeters = 300;
    Object playerDriver;
    bool ready = false;
    bool isoikee = false; ///< "Is the right one": shows the tile's first child when the ride selector is 3.

    void start() override;
    void update() override;
    Operations operations() const override;

    Sequence findparts();
};

/// Five sliders over the picture that tune the `roadGenerate` beside it.
class onScreenConrols : public Behaviour {
public:
    float curvatureSliderValue = 25;
    float hillsSliderValue = 5;
    float trafficSliderValue = 10;
    float spoilersSliderValue = 0;
    float sidepropsSliderValue = 80;

    void onGui() override;
};

/// The line of advice at the foot of a road demo's picture.
void drawRoadHint(World& world, std::string_view hint);

} // namespace kickstand
