/*
 * Builds the reel of riding tips out of plain shapes: a picture of a bike on a road, a caption,
 * and a frame with progress, tip dots, countdown and a skip button. buildVideoReel adds the
 * VideoReel first, and the helpers then fill its fields with the parts they make. Nothing moves
 * here: the reel is given the parts, along with the places and sizes it needs to lay them out, and
 * an empty caption. Parts are added back to front, so the order of the calls is the order of the
 * layers.
 */
#include "content/screens/online/online_screens.h"

#include "content/screens/widgets.h"
#include "online/video_reel.h"
#include "platform/ads/adverts.h"

namespace kickstand {
namespace {

constexpr Vec2 kScreen{896, 504}; ///< The picture, at 16:9.
constexpr float kScreenY = 8;
// The two rows stand outside the picture: its upper edge is at 8 + 252 = 260 and the top row's
// middle at 306, its lower edge at -244 and the bottom row's middle at -274.
constexpr float kTopRowY = kScreenY + kScreen.y / 2 + 46;
constexpr float kBottomRowY = kScreenY - kScreen.y / 2 - 30;
// Counted from the picture's middle, unlike the rows, which count from the root. The road runs
// from -98 down to -202.
constexpr float kRoadY = -150;
constexpr float kRoadHeight = 104;

namespace palette {
constexpr Color sky = Color::hex(0x6fb3de);
// Goes in as the picture's gradient and not as a fill; its red lies above 1.
constexpr Color evening{1.25f, 0.95f, 0.75f};
constexpr Color sun = Color::hex(0xffd27a);
constexpr Color farHill = Color::hex(0x5d8f8a);
constexpr Color nearHill = Color::hex(0x3f7356);
constexpr Color verge = Color::hex(0x4d8a4a);
constexpr Color asphalt = Color::hex(0x3a3f4a);
constexpr Color marking = Color::hex(0xf2efe6);
constexpr Color tyre = Color::hex(0x1a1d24);
constexpr Color rim = Color::hex(0xaab3c2);
constexpr Color chrome = Color::hex(0xc9d0dc);
constexpr Color engine = Color::hex(0x4a505c);
constexpr Color paint = Color::hex(0xff5a1f);
constexpr Color seat = Color::hex(0x20232a);
constexpr Color jeans = Color::hex(0x34507e);
constexpr Color jacket = Color::hex(0xf4f1ea);
constexpr Color helmet = Color::hex(0xffc93c);
constexpr Color visor = Color::hex(0x1c2740);
} // namespace palette

/// A round stroke from `from` to `to`, as dots close enough to read as one line.
struct Stroke {
    Vec2 from, to;
    float width;
    Color color;
};

// The bike and its rider, drawn back to front; the hubs are at (-100, 0) and (100, 0).
constexpr float kHub = VideoReel::kWheelbase / 2;
constexpr float kTyre = 2 * VideoReel::kWheelRadius;
// Each wheel is four discs, one on the other: the tyre, a rim disc 13 in from its edge, a dark
// disc that leaves only 4 of the rim to be seen, and the hub. Apart from the hubs the points are
// fixed numbers, so another wheelbase would move the wheels but not the body.
constexpr Stroke kBikeStrokes[] = {
    {{-kHub, 0}, {-kHub, 0}, kTyre, palette::tyre},
    {{-kHub, 0}, {-kHub, 0}, kTyre - 26, palette::rim},
    {{-kHub, 0}, {-kHub, 0}, kTyre - 34, palette::tyre},
    {{-kHub, 0}, {-kHub, 0}, 16, palette::chrome},
    {{kHub, 0}, {kHub, 0}, kTyre, palette::tyre},
    {{kHub, 0}, {kHub, 0}, kTyre - 26, palette::rim},
    {{kHub, 0}, {kHub, 0}, kTyre - 34, palette::tyre},
    {{kHub, 0}, {kHub, 0}, 16, palette::chrome},
    {{-12, 10}, {-92, 26}, 12, palette::chrome}, // exhaust
    {{-kHub, 0}, {-8, 24}, 12, palette::engine}, // swingarm
    {{0, 26}, {6, 30}, 46, palette::engine},     // engine
    {{78, 86}, {kHub, 0}, 12, palette::chrome},  // fork
    {{70, 92}, {10, 26}, 12, palette::paint},    // down tube
    {{-48, 64}, {64, 74}, 24, palette::paint},   // tank and body
    {{-84, 66}, {-30, 66}, 16, palette::seat},   // seat
    {{-40, 80}, {22, 60}, 20, palette::jeans},   // thigh
    {{22, 60}, {-4, 22}, 17, palette::jeans},    // shin
    {{-40, 82}, {-2, 140}, 30, palette::jacket}, // torso
    {{-2, 136}, {70, 98}, 15, palette::jacket},  // arm
    {{70, 98}, {74, 100}, 13, palette::seat},    // glove on the bar
    {{10, 172}, {12, 172}, 48, palette::helmet}, // helmet
    {{26, 172}, {28, 172}, 20, palette::visor},  // visor
};

void addBike(Object parent, VideoReel& reel) {
    // The hubs stand one wheel radius above the line where the tyres touch the road, at -150 + 16
    // = -134.
    constexpr Vec2 kBikeAt{-150, kRoadY + VideoReel::kWheelRadius + 16};
    // A child of the picture and not of the bike group, so moving or turning the group leaves the
    // shadow where it is.
    reel.bike.shadow = addShape(parent, "shadow", kBikeAt - Vec2(0, VideoReel::kWheelRadius + 2),
                                {.size = {VideoReel::kWheelbase + kTyre, 24},
                                 .color = colors::black.withAlpha(0.35f),
                                 .radius = kRound,
                                 .softness = 8});
    const Object bike = addGroup(parent, "bike", kBikeAt);
    for (const Stroke& stroke : kBikeStrokes) {
        const float length = glm::length(stroke.to - stroke.from);
        // Dots stand at most 0.4 of the stroke's width apart. The tank is about 112.4 long and 24
        // wide: 112.4 / 9.6 is 11.7, rounded up to 12 gaps, so it takes 13 dots. A stroke that
        // ends where it starts takes one.
        const int dots = 1 + int(std::ceil(length / (stroke.width * 0.4f)));
        for (int dot = 0; dot < dots; ++dot) {
            // A lone dot has no gaps, and dividing by dots - 1 would give 0 / 0.
            const Vec2 at = glm::mix(stroke.from, stroke.to, dots == 1 ? 0.0f : float(dot) / float(dots - 1));
            const Image& image = addShape(
                bike, "dot", at, {.size = Vec2(stroke.width), .color = stroke.color, .radius = kRound});
            reel.bike.dots.push_back({image.object(), at});
        }
    }
    for (const float hub : {-kHub, kHub}) {
        const Image& spoke =
            addShape(bike, "spoke", {}, {.size = Vec2(12), .color = palette::rim, .radius = kRound});
        // The index must be taken before the push below, while the size of the list is still the
        // number of the dot about to be added. The last value is 2 less than the dark disc's
        // radius.
        reel.bike.spokes.push_back({int(reel.bike.dots.size()), {hub, 0}, (kTyre - 34) / 2 - 2});
        // The image was made at the bike's origin, but the place recorded for it is the hub.
        reel.bike.dots.push_back({spoke.object(), {hub, 0}});
    }
}

void addLandscape(Object screen, VideoReel& reel) {
    addShape(screen, "sun", {-340, 150},
             {.size = Vec2(88), .color = palette::sun, .radius = kRound, .softness = 18});
    // A quarter of each hill lies below the road's upper edge at -98, where the verge and the
    // road, added later, cover it: the hill 200 high has its middle at -48 and reaches from -148
    // to 52.
    for (const auto& [x, size, color] : {std::tuple{-200.0f, Vec2(480, 200), palette::farHill},
                                         std::tuple{208.0f, Vec2(480, 160), palette::farHill},
                                         std::tuple{40.0f, Vec2(520, 120), palette::nearHill}})
        addShape(screen, "hill", {x, kRoadY + kRoadHeight / 2 + size.y / 4},
                 {.size = size, .color = color, .radius = kRound});
    // From the picture's lower edge to the road's upper one: 252 - 150 + 52 = 154. The square road
    // covers the verge's rounded upper corners.
    const float vergeHeight = kScreen.y / 2 + kRoadY + kRoadHeight / 2;
    addShape(screen, "verge", {0, -kScreen.y / 2 + vergeHeight / 2},
             {.size = {kScreen.x, vergeHeight}, .color = palette::verge, .radius = theme::panelRadius});
    addShape(screen, "road", {0, kRoadY},
             {.size = {kScreen.x, kRoadHeight}, .color = palette::asphalt, .gradient = {0.8f, 0.8f, 0.8f}});

    reel.roadWidth = kScreen.x;
    reel.roadMarkY = kRoadY - 24;
    // A row of n marks has n - 1 gaps. With the two extra marks the gaps together are longer than
    // the road is wide, so the row can still span it while it slides.
    const int marks = int(kScreen.x / VideoReel::kMarkSpacing) + 2;
    for (int mark = 0; mark < marks; ++mark)
        reel.roadMarks.push_back(
            addShape(screen, "road mark", {}, {.size = {72, 8}, .color = palette::marking, .radius = 2})
                .object());
}

void addCaption(Object screen, VideoReel& reel) {
    constexpr Vec2 kPlate{440, 156};
    // Parts are placed by their middles, so half the plate comes off as well as the margin to put
    // it in the upper right corner.
    const Vec2 at{kScreen.x / 2 - theme::margin - kPlate.x / 2, kScreen.y / 2 - theme::margin - kPlate.y / 2};
    const Object plate = addPanel(screen, "caption", at, kPlate, theme::glass.withAlpha(0.7f)).object();
    reel.title = addLabel(plate, "tip title", "", {0, 44},
                          {.style = {Font::Heading, 36, theme::gold},
                           .size = {kPlate.x - 2 * theme::margin, 44},
                           .align = Align::Left});
    reel.text = addLabel(plate, "tip text", "", {0, -22},
                         {.style = {Font::Body, 21},
                          .size = {kPlate.x - 2 * theme::margin, 84},
                          .align = Align::Left,
                          .verticalAlign = VerticalAlign::Top,
                          .wrap = true});
}

void addFrame(Object root, VideoReel& reel) {
    const Object top = addGroup(root, "top row", {0, kTopRowY});
    addIcon(top, Icon::Video, {-kScreen.x / 2 + 20, 0}, 36, theme::accent);
    addLabel(top, "reel title", "RIDING TIPS", {-kScreen.x / 2 + 48 + 120, 0},
             {.style = {Font::Bold, 18, theme::text, 0.08f}, .size = {240, 32}, .align = Align::Left});
    // Its middle is half its width, 84, in from the picture's right edge, so the two edges are
    // level.
    Button& skip = addButton(top, "skipvideo", "Skip", {kScreen.x / 2 - 84, 0},
                             {.size = {168, theme::touch}, .icon = Icon::Forward, .fontSize = 24});
    skip.keys = {Key::Escape, Key::PadB};
    skip.onClick.add(reel, &VideoReel::skip);

    const Object bottom = addGroup(root, "bottom row", {0, kBottomRowY});
    reel.progress = addGauge(bottom, "videoprogress", {0, 22}, {kScreen.x, 8}, theme::gold);
    reel.progress->fillAmount = 0;
    reel.currentTip = theme::accent;
    reel.otherTip = colors::white.withAlpha(0.3f);
    // One dot for each entry of kTips, in the same order, so that one index serves both.
    for (int tip = 0; tip < int(std::size(VideoReel::kTips)); ++tip)
        reel.tipDots.push_back(addShape(bottom, "tip dot", {-kScreen.x / 2 + 8 + float(tip) * 28, -8},
                                        {.size = Vec2(14), .radius = kRound}));
    reel.countdown = addLabel(bottom, "videocountdown", "", {kScreen.x / 2 - 120, -8},
                              {.style = theme::note, .size = {240, 28}, .align = Align::Right});
}

void buildVideoReel(Object root) {
    addDimmer(root, Color::hex(0x05070c, 0.94f));
    // Has to exist before the helpers run, since they write into it.
    VideoReel& reel = root.add<VideoReel>();
    const Object screen = addShape(root, "picture", {0, kScreenY},
                                   {.size = kScreen,
                                    .color = palette::sky,
                                    .radius = theme::panelRadius,
                                    .gradient = palette::evening})
                              .object();
    addLandscape(screen, reel);
    addBike(screen, reel);
    addCaption(screen, reel);
    // Goes on the root and not on the picture, because its rows are measured from the root.
    addFrame(root, reel);
}

} // namespace

Template videoReelTemplate() {
    return {std::string(kVideoReelTemplate), buildVideoReel};
}

} // namespace kickstand
