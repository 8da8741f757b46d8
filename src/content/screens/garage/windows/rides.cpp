/*
 * Builds the dialog where the player picks a ride, and the challenge, course and online dialogs
 * that open from its cards. addRideWindows() walks kRideCards in order, skips what isOffered()
 * refuses and makes a card of each other row; bindCard() then ties that card to a hub case, a
 * scene or a dialog of its own. Gold lines are read from the prefs while the window is built, but
 * the check for bikes that cannot finish runs again at each opening. The click and open handlers
 * outlive these functions, so they hold object handles by value and components by reference.
 */
#include "content/screens/garage/windows/windows.h"

#include "content/models/bike/catalogue.h"
#include "garage/menu_hub.h"
#include "garage/ride_buttons.h"
#include "modes/countdowns.h"
#include "modes/road/road_demos.h"
#include "online/room/lobby.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"
#include "shared/number_text.h"
#include "shared/scenes.h"
#include "shared/stored.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr Vec2 kWindowSize{1184, kTallestWindow};
// Also a marker: addRideWindows() compares a card's footnote with this text to decide whether to
// dim it, so a footnote without a record must return exactly this constant.
constexpr std::string_view kNoRecord = "No record yet";
constexpr std::string_view kNoFinish = "Motocross and minis can't finish"; ///< They know no goals or laps.
constexpr float kNoLapTime = 666;

// Each card's line in gold.
using Footnote = std::string (*)(const Prefs&);

// Footnote has no room for a key, so the key is a template argument: each bestLap<key> is a plain
// function of its own that fits the table.
template <const std::string_view& key>
std::string bestLap(const Prefs& prefs) {
    // Only times from 1 up to, but not including, 666 count as a lap. 83.4 is shown; 0, 0.5 and
    // 666 all read as no record.
    const float seconds = prefs.getFloat(key);
    return seconds >= 1 && seconds < kNoLapTime ? "Best lap " + tenthsText(seconds) + " s"
                                                : std::string(kNoRecord);
}

// A record below 1 counts as none, so 0.9 gives the no-record text and 12 gives "Longest wheelie
// 12 m". The unit has to bring its own leading space.
std::string best(float record, std::string_view what, std::string_view unit) {
    return record >= 1 ? joined(what, " ", wholeText(record), unit) : std::string(kNoRecord);
}

std::string bestWheelie(const Prefs& prefs) {
    return best(prefs.getFloat(keys::wheelieRecord), "Longest wheelie", " m");
}

std::string bestDrift(const Prefs& prefs) {
    return best(prefs.getFloat(keys::driftRecord), "Best lap", " points");
}

std::string bestDistance(const Prefs& prefs) {
    return best(prefs.getFloat(keys::endlessRecord), "Today's best", " m");
}

std::string hiddenItems(const Prefs& prefs) {
    return joined(prefs.getInt(keys::hiddenItemsFound), " of 10 hidden items found");
}

std::string flipsLanded(const Prefs& prefs) {
    return joined("Flips: ", prefs.getInt(keys::flips));
}

std::string dailyPrize(const Prefs&) {
    return joined("The goal pays ", DailyEventGoal::kPrize, " coins");
}

// Adds one for each challenge whose stored value is exactly 1. The total shown is the last
// challenge's number, which equals the count as long as the numbering begins at 1.
std::string challengesWon(const Prefs& prefs) {
    int won = 0;
    for (int number = RideSelector::FirstChallenge; number <= RideSelector::LastChallenge; ++number)
        won += prefs.getInt(keys::challengeWon(number)) == 1;
    return joined(won, " of ", int(RideSelector::LastChallenge), " won");
}

std::string courseLevel(const Prefs& prefs) {
    // The stored level counts from 0 and the player's from 1. Clamping comes first, so a stored -3
    // or 0 reads "Level 1", and a value past the end reads as the last level.
    return joined("Level ", std::clamp(prefs.getInt(keys::highestCourseLevel), 0, kCourseLevelCount - 1) + 1,
                  " reached");
}

/// What a card does, where that is not a case of the hub.
enum Special { kChallenges = -1, kCourse = -2, kDemos = -3, kRideAgain = -4, kOnline = -5 };

// One row of the table below. `action` holds two kinds of number in one int, so the negative
// values of Special must never meet a hub case. A row without a footnote function gets an empty
// footnote.
struct RideCard {
    std::string_view name;
    int action; ///< A `HubCase` or a `Special`.
    int scene;  ///< The card is there only if this scene is.
    Icon icon;
    Color tint;
    std::string_view title;
    std::string_view description;
    Footnote footnote = nullptr;
};

// clang-format off
constexpr RideCard kRideCards[] = {
    {"freeride", HubCase::FreeRide, SceneIndex::Town, Icon::Town, theme::accent,
     "Free ride", "Stunts, taxi fares and the police", hiddenItems},
    {"challenges", kChallenges, SceneIndex::Town, Icon::Flag, theme::gold,
     "Challenges", "Reach the goal in 20 seconds", challengesWon},
    {"dailyevent", HubCase::DailyEvent, SceneIndex::Town, Icon::Calendar, theme::gold,
     "Daily event", "Today's run against the clock", dailyPrize},
    {"townride", HubCase::Town, SceneIndex::Town, Icon::Timer, theme::cool,
     "Town lap", "Empty streets, and your ghost", bestLap<keys::townLapRecord>},
    {"highway", HubCase::Highway, SceneIndex::Town, Icon::Speed, theme::accent,
     "Highway", "Wheelie past the traffic", bestWheelie},
    {"course", kCourse, SceneIndex::Course, Icon::Flame, theme::gold,
     "Course", "A hundred levels of obstacles", courseLevel},
    {"circuit", HubCase::Circuit, SceneIndex::Tracks, Icon::Finish, theme::cool,
     "Circuit", "Time attack through the forest", bestLap<keys::circuitLapRecord>},
    {"drifttrack", HubCase::DriftTrack, SceneIndex::DriftTrack, Icon::Wheel, theme::cool,
     "Drift track", "Slide round for points", bestDrift},
    {"wheelietrack", HubCase::WheelieTrack, SceneIndex::WheelieTrack, Icon::Bike, theme::cool,
     "Wheelie track", "A timed lap on one wheel", bestLap<keys::wheelieLapRecord>},
    {"jumppark", HubCase::JumpPark, SceneIndex::Tracks, Icon::DoubleUp, theme::accent,
     "Jump park", "Ramps, air and no clock", flipsLanded},
    {"endlessroad", HubCase::EndlessRoad, SceneIndex::EndlessRoad, Icon::Road, theme::good,
     "Endless road", "How far without a crash?", bestDistance},
    {"trafficroad", HubCase::TrafficRoad, SceneIndex::TrafficRoad, Icon::Map, theme::good,
     "Open road", "Light traffic and room to play", bestWheelie},
    {"rushhour", HubCase::DenseTrafficRoad, SceneIndex::TrafficRoad, Icon::Taxi, theme::good,
     "Rush hour", "The same road, full of cars", bestWheelie},
    {"online", kOnline, SceneIndex::Lobby, Icon::Online, theme::good,
     "Online", "Up to four riders on one track"},
    {"roaddemos", kDemos, SceneIndex::EndlessRoad, Icon::Controls, theme::mutedText,
     "Road demos", "The endless road, by car"},
    {"rideagain", kRideAgain, SceneIndex::Town, Icon::Restart, theme::mutedText,
     "Ride again", "Back to your last ride in town"},
};
// clang-format on

bool isOffered(const RideCard& card, World& world) {
    const std::span<const SceneRecipe> scenes = world.content().scenes();
    // The demos are looked for by scene name, so the scene index in their table row has no say in
    // whether the card appears.
    if (card.action == kDemos)
        return std::ranges::count(scenes, demos::menu, &SceneRecipe::name) > 0;

    // The number of a track would start the challenge of that number, won or not.
    const int lastRide = world.prefs().getInt(keys::ride);
    // Ride again is offered only after a free ride or the highway. The test runs while the window
    // is built, not at each opening.
    if (card.action == kRideAgain && lastRide != RideSelector::FreeRide && lastRide != RideSelector::Highway)
        return false;
    return std::ranges::count(scenes, card.scene, &SceneRecipe::index) > 0;
}

/// The motocross and mini bikes know nothing of goals, laps or checkpoints.
bool hasFinish(const RideCard& card) {
    // A new ride with a goal or laps has to be added here, or its card stays open to bikes that
    // cannot finish it. Ride again needs no entry: isOffered() admits it only for the free ride
    // and the highway, and neither is in this list.
    constexpr int kWithFinish[] = {kChallenges,          kCourse,          HubCase::DailyEvent,
                                   HubCase::Town,        HubCase::Circuit, HubCase::DriftTrack,
                                   HubCase::WheelieTrack};
    return std::ranges::count(kWithFinish, card.action) > 0;
}

/// Each time the window opens, closes the card to such a bike and says why.
void reserveForRoadBikes(Button& card, GarageWindow& choice) {
    // Needs a card with a "footnote" child; each ride that hasFinish() picks has a footnote
    // function in the table.
    Text& footnote = card.object().child("footnote").get<Text>();
    // Text and colour are copied now, as they look on a finished card, so that a later opening
    // with a road bike can put them back after the warning has replaced them.
    choice.onOpen.add(choice, [&card, &footnote, text = footnote.text(), color = footnote.color] {
        // Judged by the bike stored at the moment of opening, since the player may have changed
        // bikes since the last time.
        card.interactable = !hasSecondPhysics(storedModel(card.world().prefs()));
        footnote.setText(card.interactable ? text : kNoFinish);
        footnote.color = card.interactable ? color : theme::text;
    });
}

// Numbers itself by the cells already in `rows`: the first becomes "challenge 1". The order of the
// parts counts, because colourChallengeCells() takes child 0 for the tile and child 1 for the
// icon.
void addChallengeCell(Object rows, Vec2 at, Vec2 size) {
    const Object cell = addGroup(rows, joined("challenge ", rows.childCount() + 1), at);
    addShape(cell, "tile", {},
             {.size = size, .radius = theme::buttonRadius, .border = 1, .borderColor = theme::hairline});
    addIcon(cell, Icon::Lock, {26, 0}, 28);
    addLabel(cell, "number", "", {-18, 0}, {.style = theme::figure});

    startchallenge& row = cell.add<startchallenge>();
    row.gold = spriteOf(Icon::Star);
    row.lockk = spriteOf(Icon::Lock);
    row.tyhja = spriteOf(Icon::Play);
    cell.add<Button>(ButtonSettings{.size = size}).onClick.add(row, &startchallenge::click);
}

// Paints from the state that the rows hold now, so it must run after a page has been loaded into
// them. A won cell gets a plain tile and a gold icon, an open one not yet won an accent tile, and
// a locked one a plain tile and a dead button.
void colourChallengeCells(Object rows) {
    for (Object cell : rows.children()) {
        const startchallenge& row = cell.get<startchallenge>();
        cell.child(0).get<Image>().color = row.unlocked && !row.iswon ? theme::accent : theme::raised;
        cell.child(1).get<Image>().color = row.iswon ? theme::gold : theme::text;
        cell.get<Button>().interactable = row.unlocked;
    }
}

// One set of cells serves every page: a tab does not swap lists, it has the hub fill the same
// cells for another page. The opener is bound like a tab, so opening the window also loads a page.
void addChallengeWindow(const GarageFrame& frame, Button& opener) {
    constexpr Grid kGrid{.columns = 10, .cell = {106, 78}, .gap = 8};
    constexpr Grid kTabs{.columns = kChallengePageCount, .cell = {160, theme::touch}, .gap = 0, .top = 224};
    const GarageWindowParts list = addDialog(frame, "levelmenu", "Challenges", kWindowSize);
    const Object rows = addScrollList(list.sheet, "challenge list", {0, -72}, {1152, 440}).content();
    for (int index = 0; index < kChallengesPerPage; ++index)
        addChallengeCell(rows, kGrid.at(index), kGrid.cell);
    // The hub component behind the close button gets the rows as well, just as the page buttons do
    // below.
    bindHide(list.close, HubCase::CloseChallenges).contentlevels = rows;

    // The outer lambda is used only inside this function and may capture by reference. The inner
    // one runs at later clicks, so it copies `rows` and `tab`.
    const auto bindPage = [&](Button& button, int page, Object tab) {
        showoptions2& hub = bindShow(button, challengePageCase(page));
        hub.contentlevels = rows;
        hub.tyhja = spriteOf(Icon::Play);
        // Added after bindShow(), because the colours are read from the state that showing the
        // page has put into the rows.
        button.onClick.add(hub, [rows, tab] {
            selectTab(tab);
            colourChallengeCells(rows);
        });
    };
    const Object tabs = addGroup(list.sheet, "pages");
    for (int page = 0; page < kChallengePageCount; ++page) {
        Button& tab =
            addTab(tabs, joined("page ", page + 1), joined("Page ", page + 1), kTabs.at(page), kTabs.cell.x);
        bindPage(tab, page, tab.object());
    }
    // Waits until the loop has built the tabs, since it marks the first of them. The window
    // therefore opens on page 1.
    bindPage(opener, 0, tabs.child(0));
}

void addCoursePicker(const GarageFrame& frame, Button& opener) {
    const GarageWindowParts window = addDialog(frame, "coursemenu", "Course", {520, 384});
    bindWindow(opener, window);
    const Object picker = addGroup(window.sheet, "course picker", {0, 40});
    addLabel(picker, "course level", "", {}, {.style = {Font::Heading, 52}, .size = {264, 80}});
    // Minus, plus and Start all call this one component, so the level that the player steps to is
    // the level that starts.
    startchallenge1& levels = picker.add<startchallenge1>();
    addIconButton(picker, "minuslevel", Icon::Minus, {-184, 0})
        .onClick.add(levels, &startchallenge1::minuslevel);
    addIconButton(picker, "pluslevel", Icon::Plus, {184, 0}).onClick.add(levels, &startchallenge1::pluslevel);
    addLabel(window.sheet, "note", "Finish a level to open the next", {0, -32}, {.style = theme::note});
    Button& start = addButton(window.sheet, "startcourse", "Start", {0, -128},
                              {.size = {472, 80}, .kind = ButtonKind::Primary, .fontSize = 36});
    start.onClick.add(levels, &startchallenge1::starttiiny);
    start.keys = {Key::Enter, Key::PadA};
}

/// The track for the rooms that the player creates, and the way into the lobby.
void addOnlineWindow(const GarageFrame& frame, Button& opener) {
    constexpr Vec2 kSize{1040, 576};
    constexpr Grid kTracks{.columns = 3, .cell = {320, 120}, .gap = 16, .top = 176};
    struct Track {
        Icon icon;
        std::string_view title, description;
    };
    // By the number that "multitrackis" stores, which picks the room's scene.
    constexpr Track kRoomTracks[] = {{Icon::Town, "Town", "Streets, police and the tractor"},
                                     {Icon::Finish, "Circuit", "A starting grid, lights and laps"},
                                     {Icon::DoubleUp, "Jump park", "Ramps and air for all four"},
                                     {Icon::Flag, "Town lap", "Closed streets and a target"},
                                     {Icon::Wheel, "Harbour", "Slides along the quay"}};
    // Stops the build if a track is added on one side only. It cannot notice a changed order,
    // which would store the wrong number for a title.
    static_assert(std::size(kRoomTracks) == lobby::kTrackCount);

    const GarageWindowParts window = addDialog(frame, "onlinemenu", "Online", kSize);
    bindWindow(opener, window);
    addLabel(window.sheet, "track caption", "THE TRACK OF THE ROOMS THAT YOU CREATE", {0, 208},
             {.style = theme::tag, .size = {kSize.x - 2 * theme::margin, 24}});
    trackselectia& choice = window.root.add<trackselectia>();
    std::vector<Object> marks;
    for (int track = 0; const Track& each : kRoomTracks) {
        // The shorter second row sits in the middle.
        const bool isSecondRow = track >= kTracks.columns;
        // Tracks 0 to 2 fill the first row; 3 and 4 move right by (320 + 16) / 2 = 168, half a
        // column, which centres the pair.
        const Vec2 at = kTracks.at(track) + Vec2(isSecondRow ? (kTracks.cell.x + kTracks.gap) / 2 : 0, 0);
        Button& card = addCard(window.sheet, joined("onlinetrack", track), at,
                               {kTracks.cell, each.icon, theme::cool, each.title, each.description});
        // Pushed in track order, so the place in `marks` is the track's number; showChoice depends
        // on that.
        marks.push_back(
            addIcon(card.object(), Icon::Check, {kTracks.cell.x / 2 - 28, 36}, 28, theme::good).object());
        // The garage's own two tracks go through the track choice; the lobby knows three more.
        if (track < 2)
            card.onClick.add(choice, &trackselectia::selectrack, track);
        else
            card.onClick.add(choice,
                             [&choice, track] { choice.world().prefs().setInt(lobby::kTrackKey, track); });
        // Comes last, because the card's name, its place and the number bound to its click all use
        // the value from before the step.
        ++track;
    }
    // Reads the choice back from the prefs instead of remembering the click, so it is right at
    // opening as well. A stored number that matches no track leaves every mark off. `marks` is
    // copied because the handler outlives this function.
    const auto showChoice = [&choice, marks] {
        for (int track = 0; track < std::ssize(marks); ++track)
            marks[track].setActive(choice.world().prefs().getInt(lobby::kTrackKey) == track);
    };
    window.window.onOpen.add(choice, showChoice);
    // A second loop, for two reasons: showChoice copies `marks`, which is complete only now, and
    // it has to run after the handlers that store the new number, or the old card would keep its
    // mark.
    for (int track = 0; track < std::ssize(marks); ++track)
        window.sheet.child(joined("onlinetrack", track)).get<Button>().onClick.add(choice, showChoice);

    addLabel(window.sheet, "online note", "Friends join when all of you name one server with --server.",
             {0, -128}, {.style = theme::note, .size = {kSize.x - 2 * theme::margin, 32}});
    addButton(window.sheet, "goonline", "Go online", {0, -208},
              {.size = {kSize.x - 2 * theme::margin, 80},
               .kind = ButtonKind::Primary,
               .icon = Icon::Online,
               .fontSize = 32})
        .onClick.add(window.root.add<gotoonline>(), &gotoonline::gonow);
}

// Gives a card its click. Whatever has no case of its own goes to the hub as a hub case, so a new
// value of Special needs a case here or the hub would receive its negative number.
void bindCard(const GarageFrame& frame, Button& card, int action, GarageWindow& choice) {
    switch (action) {
    case kChallenges: return addChallengeWindow(frame, card);
    case kCourse: return addCoursePicker(frame, card);
    case kOnline: return addOnlineWindow(frame, card);
    case kDemos: return card.onClick.add(choice, [&choice] { choice.world().loadScene(demos::menu); });
    case kRideAgain: return card.onClick.add(card.object().add<startcompeti>(), &startcompeti::pressnow);
    default: bindShow(card, action);
    }
}

} // namespace

void addRideWindows(const GarageFrame& frame) {
    constexpr Grid kGrid{.columns = 3, .cell = {368, 104}};
    const GarageWindowParts choice = addDialog(frame, "levelwindow", "Where to?", kWindowSize);
    bindHide(choice.close, HubCase::RideChoice);
    // The close button carries two hub cases: one hides the choice, the other is the hub's own
    // case for closing it.
    bindHide(choice.close, HubCase::CloseRideChoice);

    // The repair gate opens the window; the hub's own opening then selects the model on display.
    choice.window.onOpen.add(choice.root.add<showoptions2>(HubCase::RideChoice), &showoptions2::showopti);

    const Object cards = addScrollList(choice.sheet, "ride list", {0, -36}, {1160, 512}).content();
    for (const RideCard& ride : kRideCards) {
        if (!isOffered(ride, frame.world()))
            continue;
        // Worked out once, while the window is built; an opening does not read the records again.
        const std::string footnote = ride.footnote ? ride.footnote(frame.world().prefs()) : "";
        // The place comes from the number of cards made so far, not from the table row, so a
        // skipped ride leaves no hole: without the course, the circuit moves up from cell 6 to
        // cell 5.
        Button& card = addCard(cards, ride.name, kGrid.at(cards.childCount()),
                               {kGrid.cell, ride.icon, ride.tint, ride.title, ride.description, footnote});
        if (footnote == kNoRecord)
            card.object().child("footnote").get<Text>().color = theme::mutedText.withAlpha(0.7f);
        bindCard(frame, card, ride.action, choice.window);
        // Must follow the dimming above, because it copies the footnote's present colour to
        // restore it later.
        if (hasFinish(ride))
            reserveForRoadBikes(card, choice.window);
    }
}

} // namespace kickstand
