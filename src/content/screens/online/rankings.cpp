/*
 * Builds what a ranking is shown with: rows, a waiting notice, round bike badges and, for the
 * endless ride, a card of the day's longest runs. addCloudAccount hands the row and notice
 * builders to CloudAccount as templates, so it builds no rows itself. The labels for the results
 * start empty, and small behaviours react to the text that arrives: one colours a row, one sizes a
 * block of lines, one swaps the card with the settings. addEndlessRanking ties these together, and
 * needs the scene's "gamemenu" with its "settings" child first.
 */
#include "content/models/bike/catalogue.h"
#include "content/models/bike/look.h"
#include "content/screens/online/online_screens.h"
#include "content/screens/widgets.h"
#include "online/cloud/cloud_account.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"

#include <fmt/core.h>

#include <algorithm>

namespace kickstand {
namespace {

constexpr int kPictureSize = 64;
constexpr float kRowHeight = 56;
// This and the next are the middles of the picture and of the place number, measured from the
// row's left edge.
constexpr float kPictureX = 40;
constexpr float kPlaceX = 96;
// FitsItsLines reckons every line of a list at this height, so it has to suit the font size in
// addRankingLines.
constexpr float kLineHeight = 36;

constexpr Color kPlaceColors[] = {theme::gold, Color::hex(0xd9dee8), Color::hex(0xe0975a)};

/// A disc in the bike's own colours, under a bike's outline.
Texture bikeBadge(const BikeColors& colors) {
    Texture badge{.width = kPictureSize, .height = kPictureSize};
    const float middle = (kPictureSize - 1) / 2.0f;
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x) {
            // 0 in the middle and 1 at the rim. The corners come to about 1.41, which is why the
            // shade below is clamped.
            const float reach = length(Vec2(float(x) - middle, float(y) - middle)) / middle;
            const Color shade = lerp(colors.body, colors.body.shaded(0.55f), clamp01(reach)).withAlpha(1);
            const Color ring = reach > 0.84f ? colors.accent.withAlpha(1) : shade;
            // Turns the share back into pixels, so that only the last pixel of the rim fades: half
            // a pixel inside gives alpha 0.5, one or more gives 1, and outside the disc the clamp
            // gives 0.
            badge.pixels.emplace_back(ring.withAlpha(clamp01((1 - reach) * middle)));
        }
    return badge;
}

/// Each row that it gives a place of the top three wears that place's colour, and the player's own row stands
/// out.
class RankingRowLook : public Behaviour {
public:
    Ref<Text> place, name;
    Ref<Image> back;

    // Reads the texts once, so both labels must be filled before this runs; a later change does
    // not recolour the row.
    void start() override {
        // atoi stops at the first character that is no digit, so "2." counts as 2. An empty or
        // wordy place gives 0 and keeps its muted colour.
        const int shown = std::atoi(place->text().c_str());
        if (shown >= 1 && shown <= 3)
            place->color = kPlaceColors[shown - 1];
        const std::string myName = prefs().getText(keys::playerName);
        // The four spaces mark the end of the name, so that a player called Sam does not light up
        // Samuel's row.
        if (!myName.empty() && name->text().starts_with(myName + "    ")) {
            back->borderColor = theme::accent;
            name->color = theme::text;
        }
    }
};

void buildRow(Object root, float width) {
    Image& back = root.add<Image>(ImageSettings{.size = {width, kRowHeight},
                                                .color = theme::raised.withAlpha(0.7f),
                                                .radius = theme::buttonRadius,
                                                .border = 1.5f,
                                                .borderColor = theme::hairline});
    // Children are placed from the row's middle, so an offset from the left edge needs this added.
    const float left = -width / 2;
    Image& picture = addShape(root, "bike picture", {left + kPictureX, 0},
                              {.size = Vec2(44), .color = colors::white, .radius = kRound});
    picture.sprite.texture = root.world().assets().get(
        "unknown bike badge", [] { return bikeBadge({.body = theme::raised, .accent = theme::mutedText}); });
    addIcon(picture.object(), Icon::Bike, {}, 26, theme::text.withAlpha(0.9f));
    auto& look = root.add<RankingRowLook>();
    look.back = back;
    look.place = addLabel(root, "place", "", {left + kPlaceX, 0},
                          {.style = {Font::Heading, 28, theme::mutedText}, .size = {72, 40}});
    // The box starts 144 from the left edge and ends 32 short of the right one: in a row 288 wide
    // it runs from 144 to 256.
    look.name = addLabel(root, "entry", "", {left + kPlaceX + 48 + (width - 176) / 2, 0},
                         {.style = {Font::Bold, 22, theme::text.withAlpha(0.9f)},
                          .size = {width - 176, 40},
                          .align = Align::Left});
}

void buildPreparedRow(Object root, float width) {
    root.add<Image>(ImageSettings{
        .size = {width, kRowHeight}, .color = theme::raised.withAlpha(0.7f), .radius = theme::buttonRadius});
    addLabel(root, "entry", "", {0, 0},
             {.style = {Font::Bold, 22}, .size = {width - 48, 40}, .align = Align::Left});
}

void buildWaiting(Object root) {
    root.add<Image>(ImageSettings{.size = {440, 120},
                                  .color = theme::window.withAlpha(1),
                                  .radius = theme::panelRadius,
                                  .border = 2,
                                  .borderColor = theme::cool,
                                  .blocksTouches = false});
    const Vec2 badge{-152, 0};
    addShape(root, "ring", badge,
             {.size = Vec2(64), .color = theme::hairline, .fill = Fill::Radial, .arc = {.width = 6}});
    addShape(
        root, "arc", badge,
        {.size = Vec2(64), .color = theme::cool, .fill = Fill::Radial, .arc = {.sweep = 250, .width = 6}});
    addIcon(root, Icon::Ranking, badge, 32, theme::cool);
    addLabel(root, "waiting text", "Reaching the rankings...", {40, 0},
             {.style = {Font::Heading, 26}, .size = {304, 48}, .align = Align::Left});
}

/// A list of lines in a scroll list: it grows down from the list's top as lines are added.
class FitsItsLines : public Behaviour {
public:
    void lateUpdate() override {
        Text& text = object().get<Text>();
        // An empty text still counts as one line. Three lines have two breaks: the height is 3 *
        // 36 = 108 and the middle goes to -54, which keeps the top edge at the list's origin. Only
        // breaks are counted, so a line must not wrap.
        const int lines = int(std::ranges::count(text.text(), '\n')) + 1;
        text.size.y = float(lines) * kLineHeight;
        object().setLocalPosition({0, -text.size.y / 2, 0});
    }
};

/// In the ride's menu at the end of an endless run: the day's list takes the place of the settings once the
/// run has handed its distance over, and keeps it until the next run.
class DaysBestCard : public Behaviour {
public:
    Object settings;
    Vec3 place;
    Ref<Text> lines, status;

    void lateUpdate() override {
        // Lines, a status message or a waiting object each keep the card up. The last covers the
        // time when both texts are still empty.
        const bool isInUse = !lines->text().empty() || !status->text().empty() ||
                             !findTagged(CloudAccount::kWaitingTag).empty();
        object().setLocalPosition(isInUse ? place : Vec3(kPutAway, 0.0f));
        settings.setActive(!isInUse);
    }
};

} // namespace

void addEndlessRanking(Scene& scene) {
    constexpr Vec2 kCard{320, 480};
    constexpr float kListWidth = kCard.x - 32;
    const Object menu = scene.find("gamemenu");
    const Object settings = menu.child("settings");
    // Starts put away, so the settings show until DaysBestCard finds something to show.
    const Object card = addPanel(menu, "days best", kPutAway, kCard).object();
    addLabel(card, "heading", "TODAY'S LONGEST RUNS", {0, kCard.y / 2 - 32},
             {.style = theme::tag, .size = {kListWidth, 24}, .align = Align::Left});
    // With the list's middle 24 below the card's, the 72 taken off leave 60 above for the heading
    // and 12 below.
    constexpr float kListHeight = kCard.y - 72;
    ScrollView& list = addScrollList(card, "ranking list", {0, -24}, {kListWidth, kListHeight});
    auto& look = card.add<DaysBestCard>();
    look.settings = settings;
    // Read once, from where the settings stand now. The card's middle comes 24 below theirs.
    look.place = {settings.localPosition().x, settings.localPosition().y + 48 - 72, 0};
    look.lines = addRankingLines(list.content(), kListWidth - 8);
    // A child of the card and not of the list, so it stays put while the lines scroll.
    look.status =
        addLabel(card, "rankingstatus", "", {0, -24},
                 {.style = {Font::Heading, 26, theme::mutedText}, .size = {kListWidth, 56}, .wrap = true});
    addCloudAccount(scene, list.content(), kListWidth);
}

CloudAccount& addCloudAccount(Scene& scene, Object rows, float rowWidth) {
    CloudAccount& cloud = scene.create("cloud").add<CloudAccount>();
    cloud.loading = {"rankingwaiting", buildWaiting};
    cloud.rankingcontent = rows;
    // The template is kept after this call returns, so it holds its own copy of rowWidth.
    cloud.rankprefab = {"rankprefab", [rowWidth](Object root) { buildRow(root, rowWidth); }};
    cloud.rankingrow = {"rankingrow", [rowWidth](Object root) { buildPreparedRow(root, rowWidth); }};
    // A row is placed by its middle, so half a row down puts the first one's top edge at the
    // origin. Steps of 56 + 8 = 64 leave 8 between rows: the middles are at -28, -92 and -156.
    cloud.firstrow = {0, -kRowHeight / 2, 0};
    cloud.rowstep = {0, -(kRowHeight + 8), 0};
    // The pictures are stored in the catalogue's order. The model's number only goes into the
    // texture's name, which keeps the badges apart.
    for (const BikeModel& model : bikeCatalogue(scene.world().assets()))
        cloud.mopokuvat.push_back({scene.world().assets().get(
            fmt::format("bike badge {}", model.number), [&] { return bikeBadge(model.look->colors); })});
    return cloud;
}

// The size given here is that of a single line; FitsItsLines sets the height and the position from
// then on.
Text& addRankingLines(Object list, float width) {
    Text& lines = addLabel(list, "rankingtext", "", {},
                           {.style = {Font::Bold, 24},
                            .size = {width, kLineHeight},
                            .align = Align::Left,
                            .verticalAlign = VerticalAlign::Top});
    lines.object().add<FitsItsLines>();
    return lines;
}

} // namespace kickstand
