/*
 * Plays fingers, keys and typed text into a world with a canvas and compares what the controls
 * report. The fixture's buttons append their name and a sign to one string, so a single comparison
 * covers which events came, in what order, and that no others did. Input helpers take positions in
 * canvas units and run a frame after each report, because the interface reacts to input frame by
 * frame. The later tests check text layout, the drawn overlay and the immediate controls directly.
 */
#include "platform/ui/ui.h"

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/immediate.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

// Has no behaviour of its own; it is the owner that event handlers are registered with.
class Listener : public Behaviour {};

class UiTest : public testing::Test {
protected:
    /// A button that notes its press (+), release (-) and click (!) after its name.
    Button& addButton(Object parent, std::string name, Vec2 at) {
        Button& button = parent.addChild(name, {at, 0}).add<Button>(ButtonSettings{.size = {100, 100}});
        // Captures the name by copy, since the parameter is gone by the time the button is
        // pressed.
        button.onPress.add(listener, [=, this] { heard += name + "+ "; });
        button.onRelease.add(listener, [=, this] { heard += name + "- "; });
        button.onClick.add(listener, [=, this] { heard += name + "! "; });
        return button;
    }

    void finger(long id, Vec2 at, bool down) {
        world.input().reportFinger(id, Vec2(canvas.transformPoint({at, 0})), down);
        world.frame();
    }

    // Press and release go into separate frames, so the control sees both states.
    void tap(Vec2 at) {
        finger(0, at, true);
        finger(0, at, false);
    }

    void key(Key key, bool down) {
        world.input().reportKey(key, down);
        world.frame();
    }

    // Empties the record as it reads it, so each check covers just what happened since the last
    // one.
    std::string takeHeard() { return std::exchange(heard, ""); }

    TestWorld world;
    Object canvas = Canvas::create(world.scene());
    Listener& listener = world.create("listener").add<Listener>();
    std::string heard;
};

TEST_F(UiTest, AnchorsAndTouchesFollowTheScreen) {
    const Object corner = Anchor::pin(addButton(canvas, "a", {}).object(), edge::topRight, {-60, -60});
    // The scale turns canvas units into pixels. On the first screen the 60 units become 48 pixels,
    // which puts the corner button at 976, 720.
    for (const auto& [size, scale] : {std::pair(Vec2(1024, 768), 0.8f), std::pair(Vec2(2340, 1080), 1.5f)}) {
        world.setScreenSize(size);
        world.frame();
        EXPECT_TRUE(isNear(canvas.position(), {size / 2.0f, 0}));
        EXPECT_TRUE(isNear(corner.position(), {size - 60 * scale, 0}, 0.01f));
        // The button reaches 50 units from its centre, so 45 hits it and 55 misses.
        tap(Vec2(corner.localPosition()) + 45.0f);
        tap(Vec2(corner.localPosition()) - 55.0f);
        EXPECT_EQ(takeHeard(), "a+ a- a! ");
    }
}

TEST_F(UiTest, EachFingerKeepsItsControl) {
    addButton(canvas, "a", {-200, 0});
    addButton(canvas, "b", {200, 0});
    finger(1, {-200, 0}, true);
    finger(2, {200, 0}, true);
    finger(3, {0, 0}, true);
    // Finger 1 slides onto b without lifting. It still belongs to a, so b hears nothing of it, and
    // lifting it there releases a without a click.
    finger(1, {200, 0}, true);
    EXPECT_EQ(takeHeard(), "a+ b+ ");
    EXPECT_TRUE(world.ui().isOnInterface(1));
    // Finger 3 came down on empty canvas and stays free for the game.
    EXPECT_FALSE(world.ui().isOnInterface(3));

    finger(1, {200, 0}, false);
    finger(2, {200, 0}, false);
    EXPECT_EQ(takeHeard(), "a- b- b! ");
}

TEST_F(UiTest, AControlThatGoesAwayIsReleasedWithoutAClick) {
    // Switched off, moved out of sight, made unresponsive and destroyed.
    const std::function<void(Button&)> removals[] = {
        [](Button& button) { button.object().setActive(false); },
        [](Button& button) {
            button.object().setLocalPosition({9990, 0, 0});
        },
        [](Button& button) { button.interactable = false; },
        [](Button& button) { button.object().destroy(); },
    };
    for (const auto& remove : removals) {
        Button& button = addButton(canvas, "a", {});
        finger(0, {}, true);
        remove(button);
        world.frame();
        EXPECT_EQ(takeHeard(), "a+ a- ");
        // The finger was still down when its button went. Neither lifting it nor a new tap in the
        // same place may reach the button.
        finger(0, {}, false);
        tap({});
        EXPECT_EQ(takeHeard(), "");
    }
}

TEST_F(UiTest, APanelBlocksFingersAndKeys) {
    addButton(canvas, "under", {}).keys = {Key::P};
    const Object window = canvas.addChild("window");
    // The stretched image covers the canvas, so the tap in the middle ends at the window and not
    // at the button under it.
    window.add<Image>(ImageSettings{.stretch = true});
    addButton(window, "over", {300, 0}).keys = {Key::P};

    tap({});
    key(Key::P, true);
    key(Key::P, false);
    // The tap adds nothing, and the shared key goes to the uncovered button alone.
    EXPECT_EQ(takeHeard(), "over+ over- over! ");
    const std::vector<ControlInfo> controls = world.ui().controls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_TRUE(controls[0].covered);
    EXPECT_FALSE(controls[1].covered);

    // Without a click handler the lower button acts on being held, which lets it take over a key
    // that is already down.
    canvas.child("under").get<Button>().onClick.clear();
    key(Key::P, true);
    window.setLocalPosition({9990, 0, 0});
    world.runSeconds(0.2f);
    EXPECT_EQ(takeHeard(), "over+ over- under+ ")
        << "a key that stays down takes a hold-to-act button that comes within reach";
}

TEST_F(UiTest, ADragOnAListScrollsItInsteadOfClicking) {
    const Object view = canvas.addChild("list");
    // The view spans 150 units either way from the middle. Row 0 starts at 150 - 50 = 100, row 1
    // at 0 and row 3 at -200, which is below the view's edge.
    const Object content = view.addChild("content", {0, 150, 0});
    auto& list =
        view.add<ScrollView>(ScrollViewSettings{.size = {200, 300}, .content = content, .endPadding = 0});
    for (int row = 0; row < 40; ++row)
        addButton(content, std::to_string(row), {0, -50 - 100 * row});

    tap({0, -200});
    EXPECT_EQ(takeHeard(), "") << "what is clipped is not hit";
    // The drag begins on row 1, which is pressed at first; once the movement counts as scrolling,
    // it is released without a click.
    for (float y = 0; y <= 100; y += 20)
        finger(0, {0, y}, true);
    finger(0, {0, 120}, false);
    EXPECT_EQ(takeHeard(), "1+ 1- ");
    world.runSeconds(2);
    // The finger moved 120 units, so anything beyond that comes from the speed it left behind.
    EXPECT_GT(list.offset(), 200) << "it coasts on";

    // Far past the end, so the list has to pull it back. The 40 rows are 4000 high and the view
    // 300, which leaves an offset of 3700 and puts row 39 at 150 + 3700 - 3950 = -100.
    content.setLocalPosition({0, 99999, 0});
    tap({0, -100});
    EXPECT_EQ(takeHeard(), "39+ 39- 39! ");

    EXPECT_TRUE(world.ui().controls()[20].scrolledAway);
    world.ui().reveal(content.child(20));
    // Lands on row 20 only if reveal brought it to the middle of the view.
    tap({});
    EXPECT_EQ(takeHeard(), "20+ 20- 20! ");
}

TEST_F(UiTest, ASliderFollowsAFingerToItsExactLimit) {
    auto& slider = canvas.addChild("slider").add<Slider>(SliderSettings{.size = {60, 240},
                                                                        .direction = Direction::Vertical,
                                                                        .minValue = 0.1f,
                                                                        .maxValue = 0.7f,
                                                                        .inset = 20});
    finger(0, {0, 0}, true);
    // The inset leaves 240 - 2 * 20 = 200 units of travel, from -100 to 100. The middle is half of
    // it: 0.1 + 0.6 / 2 = 0.4.
    EXPECT_NEAR(slider.value(), 0.4f, 1e-4f);
    // The finger is far off to the side but still holds the slider, and 5 units past the end of
    // its travel. The limit must be met exactly, without rounding error.
    finger(0, {300, 105}, true);
    EXPECT_EQ(slider.value(), 0.7f);
}

TEST_F(UiTest, AFieldTakesWholeCharactersAndSilencesTheKeys) {
    addButton(canvas, "a", {400, 0}).keys = {Key::A};
    auto& field = canvas.addChild("field").add<InputField>(InputFieldSettings{.maxLength = 4});
    field.onEndEdit.add(listener, [&](std::string text) { heard += text; });
    tap({});
    world.input().reportText("Väinö");
    key(Key::A, true);
    // The limit counts characters and not bytes: these four take five bytes.
    EXPECT_EQ(field.text(), "Väin");
    // Three steps back leave "V", so ä must go as a whole and not one byte at a time.
    for (int i = 0; i < 3; ++i) {
        key(Key::Backspace, true);
        key(Key::Backspace, false);
    }
    key(Key::Enter, true);
    // There is no "a+" here, so the A key did not reach its button while the field was taking
    // text.
    EXPECT_EQ(takeHeard(), "V");
    EXPECT_FALSE(world.input().wantsText);
}

TEST_F(UiTest, AFieldTooNarrowForItsLineShowsTheEndAtFullSize) {
    Text& label =
        canvas.addChild("typed", {0, 300, 0}).add<Text>(TextSettings{.fontSize = 24, .size = {200, 40}});
    auto& field =
        canvas.addChild("field").add<InputField>(InputFieldSettings{.label = label, .maxLength = 60});
    tap({});
    world.input().reportText("Anyone up for a lap around the harbour tonight?");
    world.frame();
    // The field keeps the whole line; just the label is cut, at its start and with an ellipsis, so
    // that the latest typing stays in view.
    EXPECT_EQ(field.text(), "Anyone up for a lap around the harbour tonight?");
    EXPECT_EQ(label.layout().fontSize, 24);
    EXPECT_TRUE(label.text().starts_with("\u2026")) << label.text();
    EXPECT_TRUE(label.text().ends_with("our tonight?")) << label.text();
    field.setText("Hi");
    // The label follows setText at once, without a frame in between.
    EXPECT_EQ(label.text(), "Hi");
}

TEST_F(UiTest, TextIsKernedWrappedAndShrunkIntoItsBox) {
    const auto extent = [&](TextSettings settings) {
        return canvas.addChild("text").add<Text>(std::move(settings)).layout().extent;
    };
    for (Font font : {Font::Body, Font::Heading})
        EXPECT_LT(extent({"AV", font}).x, extent({"A", font}).x + extent({"V", font}).x - 0.5f);

    // The last two bytes are not valid UTF-8: 0xff cannot occur in it, and 0xe2 opens a sequence
    // that the string cuts off. Layout must cope with both.
    const std::string words = "Hold the clutch, open the throttle and let go \xff\xe2";
    const Vec2 line = extent({words});
    // A height of 0 sets no limit here, so the wrapped text may grow past three lines. Without
    // wrapping, the same width shrinks the letters instead, to a line between 180 and 200 wide.
    const Vec2 wrapped = extent({.text = words, .size = {200, 0}, .wrap = true});
    const Vec2 shrunk = extent({.text = words, .size = {200, 0}});
    EXPECT_LE(wrapped.x, 200);
    EXPECT_GT(wrapped.y, 3 * line.y);
    EXPECT_NEAR(shrunk.x, 190, 10);
    EXPECT_LT(shrunk.y, line.y);
}

TEST_F(UiTest, EveryLetterIsDrawnThoughTheAtlasFills) {
    Text& text = canvas.addChild("text").add<Text>(TextSettings{"ABCDEFGHIJKLMNOPQRSTUVWXYZ"});
    // Each new size needs its own glyphs. When room runs out, the current text must still be
    // complete, at two triangles or six indices a letter.
    for (float size : {20, 150, 151, 152, 153, 300}) {
        text.setFontSize(size);
        EXPECT_EQ(world.ui().overlay().indices.size(), 26u * 6) << size;
    }
    // Text moved out of sight adds nothing to the overlay.
    text.object().setLocalPosition({9990, 0, 0});
    EXPECT_TRUE(world.ui().overlay().indices.empty());
}

TEST_F(UiTest, AnImmediateSliderCountsFromTheTopLeft) {
    struct Tuner : Behaviour {
        float value = 25;
        void onGui() override {
            // The value is handed in and taken back on every call, so an untouched slider has to
            // return it unchanged. With 100 and 0 as limits, the top stands for 100.
            value = world().ui().immediate().slider({635, 60, 10, 200}, Direction::Vertical, value, 100, 0);
        }
    };
    const Tuner& tuner = world.create("tuner").add<Tuner>();
    tap({200, 250});
    EXPECT_EQ(tuner.value, 25);
    // On a canvas 720 units high this is 360 - 250 = 110 from the top, 50 into a track of 200 that
    // starts at 60. A quarter of the way down from 100 gives 75.
    tap({0, 250});
    EXPECT_EQ(tuner.value, 75);
}

} // namespace
} // namespace kickstand
