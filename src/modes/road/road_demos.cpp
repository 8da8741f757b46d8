/*
 * Runs the menu and the timed run of the road demos. In the menu a touch is cast into the scene as
 * a ray, and the name of the object it hits decides which scene loads after a fade. In the timed
 * run two paths meet in timerCountDown::end: the clock running out, and the car entering the
 * finish trigger that gatesCreator has laid at the road's end. Whichever comes first settles the
 * result, and the return to the menu follows from there.
 */
#include "modes/road/road_demos.h"

#include "modes/road/endless_run.h"
#include "modes/road/road_generator.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/ui/immediate.h"
#include "platform/ui/ui.h"

#include <fmt/core.h>

namespace kickstand {

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kResultSeconds = 5;
constexpr int kHurrySeconds = 10;
constexpr int kGatesAfter = 800; ///< Metres.
constexpr float kPointerReach = 1000;

/// Draws a text in `shadow`, and again over it `lift` pixels up and to the left.
void drawShadowed(World& world, Rect rect, std::string_view text, LabelStyle style, Color shadow,
                  float lift) {
    Immediate& gui = world.ui().immediate();
    gui.label(rect, text, {.fontSize = style.fontSize, .color = shadow});
    gui.label({rect.x - lift, rect.y - lift, rect.width, rect.height}, text, style);
}

} // namespace

void gameTypeSelect::update() {
    for (const Touch& touch : world().input().touches()) {
        // The fadeIn on this object doubles as the mark that a run has been chosen, so a second
        // finger or a later touch cannot start another load during the fade.
        if (touch.phase != TouchPhase::Began || object().tryGet<fadeIn>())
            continue;
        const Ray ray = find<Camera>("Main Camera").screenPointToRay(touch.position);
        const auto hit = world().physics().raycast(ray, kPointerReach);
        // A ray that hits nothing gives an empty name, which matches neither selector.
        const std::string_view name = hit ? std::string_view(hit->object.name()) : "";
        if (name == demos::freeRunSelector || name == demos::timedRunSelector) {
            object().add<fadeIn>();
            run(sceneLoader(name == demos::freeRunSelector ? demos::freeRun : demos::timedRun));
        }
    }
}

void gameTypeSelect::onGui() {
    const float w = world().screenSize().x, h = world().screenSize().y;
    const auto title = [&](float y, std::string_view text) {
        drawShadowed(world(), {w / 2.2f, y, 80, 20}, text, {.fontSize = 30}, colors::black, 2);
    };
    title(std::floor(h / 20), "THE ENDLESS ROAD");
    title(std::floor(h / 7), "in winter, by car");
    title(h / 4.5f, "Choose your run");

    const auto choice = [&](float x, std::string_view first, std::string_view second) {
        const auto line = [&](float y, std::string_view text, float size) {
            drawShadowed(world(), {x, y, 100, 120}, text, {.fontSize = size}, colors::grey, 1);
        };
        line(std::floor(h / 3), first, 40);
        line(h / 2.2f, second, 40);
        line(h / 1.9f, "(click here)", 16);
    };
    choice(std::floor(w / 6), "Endless", "RUN");
    choice(w / 1.5f, "Eliminate", "RACE");
}

Sequence gameTypeSelect::sceneLoader(std::string_view name) {
    co_await wait(kFadeSeconds);
    loadScene(name);
}

void fadeIn::onGui() {
    // At 0.8 a second the opacity gets to about 0.8 in the kFadeSeconds before a scene change. The
    // clamp holds it at 1 if the scene stays longer.
    alpha = clamp01(alpha + fadeSpeed * float(fadeDir) * deltaTime());
    const Vec2 screen = world().screenSize();
    world().ui().immediate().texture({0, 0, screen.x, screen.y}, nullptr, colors::black.withAlpha(alpha),
                                     drawDepth);
}

void timerCountDown::update() {
    nowTime = levelTime() - startTime;
    // Holds on every frame once the time is up, even after a win; end() ignores all calls but the
    // first.
    if (nowTime > float(countDownInSeconds))
        end("FAILED !");
}

void timerCountDown::onGui() {
    const float w = world().screenSize().x, h = world().screenSize().y;
    Immediate& gui = world().ui().immediate();
    drawRoadHint(world(), "Drive fast 1000 meters until 60 seconds !");
    gui.label({w / 1.1f, std::floor(h / 20), 20, 30}, "Time", {.color = colors::black});
    gui.label({w / 1.1f, std::floor(h / 7), 20, 30}, clockText(),
              {.fontSize = 24, .color = secondsLeft() <= kHurrySeconds ? colors::red : colors::black});
    drawShadowed(world(), {w / 3.5f, std::floor(h / 4), 460, 120}, lostStatus,
                 {.fontSize = 100, .color = colors::red}, colors::black, 1);
}

void timerCountDown::end(std::string_view result) {
    if (endStatus)
        return;
    endStatus = true;
    lostStatus = result;
    run(loadScene(kResultSeconds));
}

Sequence timerCountDown::loadScene(float seconds) {
    // With 5 seconds in all, the result stands clear for 4 and darkens during the fifth.
    co_await wait(seconds - kFadeSeconds);
    object().add<fadeIn>();
    co_await wait(kFadeSeconds);
    // Qualified because this class's own loadScene(float) hides the inherited one.
    Behaviour::loadScene(demos::menu);
}

std::string timerCountDown::clockText() const {
    // At 12.7 seconds the minutes are 12 / 60 = 0 and the seconds 60 - 12 = 48, which gives
    // "00:48".
    return fmt::format("{:02}:{:02}", int(nowTime) / 60, secondsLeft());
}

int timerCountDown::secondsLeft() const {
    return countDownInSeconds - int(nowTime) % 60;
}

void gatesCreator::update() {
    if (gatesAreEstablished || object().get<distanceCounter>().passedDistance <= kGatesAfter)
        return;
    const roadGenerate& road = object().get<roadGenerate>();
    // The gates stand where the road ends at this moment, which is also where the next tile will
    // join on.
    instantiate(finishGates, {road.lastRoadTilePosition, euler(road.lastRoadTileEndRotation)});
    gatesAreEstablished = true;
}

void gatesScript::onTriggerEnter(Object other) {
    // The collider that enters may belong to a part of the car, so the name is compared at the
    // root of its hierarchy.
    if (other.root().name() == demos::car)
        linkToScenario.get<timerCountDown>().end("WIN !");
}

} // namespace kickstand
