/*
 * Turns the state of the held controls into the fields and calls of a BikeControl, and reads its
 * dials back. Each input is compared with the one before it, so that letting go of the throttle or
 * clutch makes its call once. While the clutch is held the bike is kept in neutral, and the
 * gearbox's own state waits in boxInNeutral_. Once the run is over, controls and gear changes have
 * no effect.
 */
#include "content/wiring/ridden_bike.h"

#include "riding/bike_control.h"

namespace kickstand {

namespace {

constexpr float kDialRpm = 6000;
constexpr float kWheelieLaunchRpm = 3000;
constexpr float kWheelspinLaunchRpm = 4500;

class RiddenBikeControl final : public RiddenBike {
public:
    explicit RiddenBikeControl(BikeControl& bike) : bike_(bike) {}

    bool exists() const override { return bool(bike_); }

    // The bike must still exist, which RideControls checks before each call.
    void control(const RideInput& input) override {
        if (noticeEndOfRun())
            return;
        const RideInput before = held_;
        hold(input);
        if (before.throttle > 0 && input.throttle == 0)
            bike_->loysaanyt();
        // By now hold() has put back the gearbox's own neutral, so this tells whether a gear is
        // really engaged.
        if (before.clutch && !input.clutch && !bike_->NeutralGear)
            bike_->paastaakytkimen();
    }

    void abandon() override {
        if (!noticeEndOfRun())
            hold({});
    }

    void shiftUp() override {
        withGearbox([](BikeControl& bike) {
            bike.ShiftUp();
            if (bike.currentGear > 0)
                bike.NeutralGear = false;
        });
    }

    void shiftDown() override {
        withGearbox([](BikeControl& bike) { bike.ShiftDown(); });
    }

    bool fireNitro() override {
        if (!runOver_)
            bike_->activatenos();
        return bike_->nos;
    }

    BikeReadings readings() const override {
        const float rpm = bike_->motorRPM;
        // 4500 rpm gives 0.75. Above 6000 the value passes 1, and the display clamps it.
        BikeReadings shown{.speed = bike_->speed, .gear = gearName(), .revs = rpm / kDialRpm};
        if (held_.clutch && rpm > kWheelieLaunchRpm)
            shown.launch =
                rpm > kWheelspinLaunchRpm ? BikeReadings::Launch::Wheelspin : BikeReadings::Launch::Wheelie;
        return shown;
    }

private:
    void hold(const RideInput& input) {
        BikeControl& bike = *bike_;
        bike.accelFwd = input.throttle;
        bike.accelBack = input.brake ? -1 : 0;
        bike.nojaataakse = input.leanBack;
        bike.shift2 = input.leanForward;
        if (input.leanBack || held_.leanBack) // at other times the bike sets it by itself
            bike.shift = input.leanBack;
        // Saved on the press alone: a frame later it would read the neutral that the clutch itself
        // forces.
        if (input.clutch && !held_.clutch)
            boxInNeutral_ = bike.NeutralGear;
        // The held_ half covers the frame of release, which restores the saved state; after that
        // the bike's own value is left alone.
        if (input.clutch || held_.clutch)
            bike.NeutralGear = input.clutch || boxInNeutral_;
        held_ = input;
    }

    /// Works the gearbox as it is behind the clutch, which holds the bike in neutral.
    void withGearbox(void (*change)(BikeControl&)) {
        if (runOver_)
            return;
        // The gearbox must change from its own state, not from the clutch's neutral, which is laid
        // over the result again below.
        if (held_.clutch)
            bike_->NeutralGear = boxInNeutral_;
        change(*bike_);
        boxInNeutral_ = bike_->NeutralGear;
        bike_->NeutralGear = boxInNeutral_ || held_.clutch;
    }

    /// A bike without a rider is left in neutral, or it would coast on for ever.
    bool noticeEndOfRun() {
        const bool paused = !bike_->enabled();
        // A disabled bike counts as paused, so only a crash can end the run then.
        if (!runOver_ && (bike_->crash || (bike_->alko && !bike_->ready && !paused))) {
            runOver_ = true;
            // This goes first, because releasing a held clutch writes boxInNeutral_ over
            // NeutralGear.
            hold({});
            bike_->NeutralGear = true;
        }
        return runOver_;
    }

    /// An automatic bike waits in its reverse gear, which only counts as such once the brake drives it.
    std::string gearName() const {
        if (bike_->NeutralGear)
            return "N";
        if (bike_->currentGear > 0)
            return std::to_string(bike_->currentGear);
        return bike_->bikeSetting.automaticGear && !held_.brake && bike_->speed < 1 ? "N" : "R";
    }

    Ref<BikeControl> bike_;
    RideInput held_;
    bool boxInNeutral_ = false;
    bool runOver_ = false;
};

} // namespace

std::unique_ptr<RiddenBike> RiddenBike::of(Object bike) {
    if (auto* first = bike.tryGet<BikeControl>())
        return std::make_unique<RiddenBikeControl>(*first);
    return nullptr;
}

} // namespace kickstand
