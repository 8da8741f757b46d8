#include "content/wiring/bike/ridden_bike.h"

#include "platform/core/scene.h"
#include "platform/world.h"
#include "riding/bike_control.h"
#include "riding/camera/bike_camera.h"
#include "riding/second_bike/bike_controller.h"
#include "riding/second_bike/control_hub.h"
#include "riding/second_bike/feedback.h"

namespace kickstand {

namespace {

constexpr float kDialRpm = 6000;
constexpr float kWheelieLaunchRpm = 3000;
constexpr float kWheelspinLaunchRpm = 4500;

class RiddenBikeControl final : public RiddenBike {
public:
    explicit RiddenBikeControl(BikeControl& bike) : bike_(bike) {}

    bool exists() const override { return bool(bike_); }

    void control(const RideInput& input) override {
        if (noticeEndOfRun())
            return;
        const RideInput before = held_;
        hold(input);
        if (before.throttle > 0 && input.throttle == 0)
            bike_->loysaanyt();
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
        if (input.clutch && !held_.clutch)
            boxInNeutral_ = bike.NeutralGear;
        if (input.clutch || held_.clutch)
            bike.NeutralGear = input.clutch || boxInNeutral_;
        held_ = input;
    }

    /// Works the gearbox as it is behind the clutch, which holds the bike in neutral.
    void withGearbox(void (*change)(BikeControl&)) {
        if (runOver_)
            return;
        if (held_.clutch)
            bike_->NeutralGear = boxInNeutral_;
        change(*bike_);
        boxInNeutral_ = bike_->NeutralGear;
        bike_->NeutralGear = boxInNeutral_ || held_.clutch;
    }

    /// A bike without a rider is left in neutral, or it would coast on for ever.
    bool noticeEndOfRun() {
        const bool paused = !bike_->enabled();
        if (!runOver_ && (bike_->crash || (bike_->alko && !bike_->ready && !paused))) {
            runOver_ = true;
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

/// Worked through the camera's forwarders. The clutch is its jump.
class RiddenBikeController final : public RiddenBike {
public:
    explicit RiddenBikeController(BikeController& bike)
        : bike_(bike), camera_(bike.world().scene().find("Main Camera").get<BikeCamera>()),
          scenario_(bike.world().scene().find("gameScenario")) {}

    bool exists() const override { return bool(bike_); }

    void control(const RideInput& input) override {
        if (bike_->crashed)
            return abandon();
        if (held_.clutch && !input.clutch)
            camera_->clutchii2();
        hold(input);
    }

    void abandon() override {
        hold({});
        bike_->hyppylaskuri = 0;
    }

    void shiftUp() override {}
    void shiftDown() override {}
    bool fireNitro() override { return false; }

    BikeReadings readings() const override {
        const bool charged = bike_->hyppylaskuri == BikeController::kFullCharge;
        return {.speed = bike_->bikeSpeed,
                .gear = std::to_string(bike_->CurrentGear + 1),
                .revs = inverseLerp(0, scenario_.get<SpeedoMeter>().topRPM, bike_->EngineRPM),
                .turnsNeedle = true,
                .launch = charged ? BikeReadings::Launch::Wheelie : BikeReadings::Launch::Nothing};
    }

private:
    /// Anything less than full throttle would not drive, so the slider is full from here up.
    static constexpr float kOpensFrom = 0.3f;

    /// Any negative throttle brakes alike; this one also reverses at a walking pace.
    static constexpr float kBraking = -6;

    static constexpr float kBlipTime = 2 * kStepTime;

    void hold(const RideInput& input) {
        // The bike takes back its weight and its grip only while the throttle is shut, so the end of a trick
        // shuts it for a moment.
        const float now = bike_->world().clock().levelTime();
        if ((held_.leanBack && !input.leanBack) || (held_.leanForward && !input.leanForward) ||
            (held_.brake && !input.brake))
            shutUntil_ = now + kBlipTime;
        const bool open = input.throttle >= kOpensFrom && now >= shutUntil_;

        if (input.brake)
            camera_->BikeAccelBack(kBraking);
        else
            camera_->BikeAccelForward(open);
        // Written as they change, so that the keyboard's own keys for the same tricks work beside them.
        if (input.leanBack != held_.leanBack)
            camera_->BikeShift(input.leanBack);
        if (input.leanForward != held_.leanForward)
            camera_->BikeShift2(input.leanForward);
        if (input.clutch != held_.clutch)
            camera_->clutchii(input.clutch);
        if (input.leanBack != held_.leanBack || input.leanForward != held_.leanForward)
            scenario_.get<controlHub>().VerticalMassShift = float(input.leanForward) - float(input.leanBack);
        held_ = input;
    }

    Ref<BikeController> bike_;
    Ref<BikeCamera> camera_;
    Object scenario_;
    RideInput held_;
    float shutUntil_ = 0;
};

} // namespace

std::unique_ptr<RiddenBike> RiddenBike::of(Object bike) {
    if (auto* first = bike.tryGet<BikeControl>())
        return std::make_unique<RiddenBikeControl>(*first);
    if (auto* second = bike.tryGet<BikeController>())
        return std::make_unique<RiddenBikeController>(*second);
    return nullptr;
}

} // namespace kickstand
