/*
 * Builds the trophies window and keeps its rows in step with the recorded progress. Each
 * achievement number from 1 to kAchievementCount gets a row with an achi component, which handles
 * the claim. Opening the window refreshes all rows and scrolls to the first reward that is
 * waiting, while a press on a claim button refreshes only its own row. Each refresh also updates
 * the coin on the button that opens the window.
 */
#include "content/screens/garage/windows/windows.h"

#include "garage/menus/achievements.h"
#include "platform/world.h"
#include "shared/keys.h"
#include "shared/number_text.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr Grid kGrid{.columns = 2, .cell = {560, 88}};
// Measured from the middle of the cell: -280 + 88 = -192. With a width of 352 the text ends at
// 160, just short of the claim button, whose left edge is at 224 - 52 = 172.
constexpr float kTextLeft = -kGrid.cell.x / 2 + 88;
constexpr float kTextWidth = 352;

/// How the achievements of one record are titled: the target stands between the two texts.
struct Wording {
    std::string_view key;
    Icon icon;
    std::string_view before, after;
};

constexpr Wording kWordings[] = {
    {keys::wheelieRecord, Icon::Bike, "A wheelie of ", " m"},
    {keys::endoRecord, Icon::LeanForward, "An endo of ", " m"},
    {keys::totalWheelies, Icon::Road, "", " km of wheelies in all"},
    {keys::stuntsDone, Icon::Bolt, "Do ", " stunts"},
    {keys::flipsDone, Icon::Restart, "Land ", " flips"},
    {keys::donutsDone, Icon::Wheel, "Spin ", " donuts"},
    {keys::loopsDone, Icon::Refresh, "Ride ", " loops"},
    {keys::challengesOpened, Icon::Flag, "Open ", " challenges"},
    {keys::upgradesBought, Icon::DoubleUp, "Buy ", " upgrades"},
    {keys::bikesBought, Icon::Cart, "Buy ", " bikes"},
    {keys::videosSeen, Icon::Video, "Watch ", " videos"},
    {keys::lapsDone, Icon::Finish, "Finish ", " laps"},
    {keys::wheelieTopSpeed, Icon::Speed, "A wheelie at ", " km/h"},
    {keys::bowlings, Icon::People, "Bowl over ", " pedestrians"},
};

/// Refreshes the rows, and marks the button that opens them while a reward is waiting.
class AchievementList : public Behaviour {
public:
    Ref<ScrollView> list;
    Object waitingMark;

    // The mark sits on the opener, so it has to be right before the window has been opened at all.
    void start() override { markWaiting(); }

    // All rows are refreshed before the search, so that firstClaimable asks achievements that have
    // just been checked.
    void open() {
        for (Object row : list->content().children())
            refresh(row);
        if (const Object row = firstClaimable())
            list->reveal(row);
    }

    void refresh(Object row) {
        achi& achievement = row.get<achi>();
        achievement.check();
        const Achievement& goal = *Achievement::numbered(achievement.achinumber);
        const bool isClaimed = Achievement::isClaimed(prefs(), achievement.achinumber);
        const Color tint = isClaimed                   ? theme::good
                           : achievement.isClaimable() ? theme::gold
                                                       : theme::mutedText;

        Image& bar = row.child("bar").get<Image>();
        // A claimed or reached goal fills the bar outright, so the division only serves goals
        // still under way: 30 of 120 gives 0.25. The cast keeps a whole-number value from being
        // divided down to 0.
        bar.fillAmount = isClaimed || goal.isReached(prefs()) ? 1 : goal.value(prefs()) / float(goal.target);
        // A goal under way takes the accent here, because its tint is the muted text colour.
        bar.color = isClaimed || achievement.isClaimable() ? tint : theme::accent;
        row.child(0).get<Image>().color = tint;
        row.get<Image>().borderColor = achievement.isClaimable() ? theme::gold : theme::hairline;
        // The refreshed row may be the one that was just claimed, so whether a reward still waits
        // has to be asked of the whole list again.
        markWaiting();
    }

private:
    // Returns the first match in number order, or an empty Object, which tests as false, when
    // nothing can be claimed.
    Object firstClaimable() const {
        for (Object row : list->content().children())
            if (row.get<achi>().isClaimable())
                return row;
        return {};
    }

    void markWaiting() const { waitingMark.setActive(bool(firstClaimable())); }
};

void addRow(AchievementList& owner, int number) {
    const Achievement& goal = *Achievement::numbered(number);
    // Takes for granted that the goal's key is in the table, so an achievement on a new record
    // needs its wording there first.
    const Wording& wording = *std::ranges::find(kWordings, goal.key, &Wording::key);

    // Numbers start at 1 and grid cells at 0, so achievement 3 takes cell 2.
    const Object row = addGroup(owner.list->content(), joined("achievement ", number), kGrid.at(number - 1));
    row.add<Image>(ImageSettings{.size = kGrid.cell,
                                 .color = theme::raised,
                                 .radius = theme::buttonRadius,
                                 .border = 1.5f,
                                 .borderColor = theme::hairline});
    // Has to stay the first child of the row, as refresh tints the image of child 0.
    const Object claim = addGroup(row, joined("claim ", number), {kGrid.cell.x / 2 - 56, 0});
    claim.add<Image>(ImageSettings{.size = Vec2(48), .sprite = spriteOf(Icon::Lock)});
    addLine(row, "title", joined(wording.before, coinText(goal.target), wording.after), {kTextLeft, 18},
            kTextWidth, {Font::Heading, 24});
    addLabel(row, joined("progress ", number), "", {kTextLeft + kTextWidth / 2, -8},
             {.style = {Font::Body, 16, theme::mutedText}, .size = {kTextWidth, 24}, .align = Align::Left});
    addGauge(row, "bar", {kTextLeft + kTextWidth / 2, -27}, {kTextWidth, 6});
    addIconTile(row, wording.icon, {44 - kGrid.cell.x / 2, 0}, 56, theme::cool);

    achi& achievement = row.add<achi>(number);
    achievement.done = spriteOf(Icon::Check);
    achievement.cash = spriteOf(Icon::Gift);
    Button& button = claim.add<Button>(ButtonSettings{.size = {104, kGrid.cell.y}, .interactable = false});
    button.onClick.add(achievement, &achi::take);
    // Added after take, so that the row is repainted from the state the claim leaves behind.
    button.onClick.add(owner, &AchievementList::refresh, row);
}

} // namespace

void addAchievementsWindow(const GarageFrame& frame, Button& opener) {
    const GarageWindowParts window = addDialog(frame, "achievementsmenu", "Trophies", {1184, kTallestWindow});
    bindWindow(opener, window);
    const float titleY = (kTallestWindow - theme::titleBar) / 2;
    addLabel(window.sheet, "reward", joined("Each pays ", coinText(kAchievementReward)), {304, titleY},
             {.style = {Font::Heading, 24, theme::gold}, .size = {240, 40}, .align = Align::Right});
    addCoin(window.sheet, {450, titleY + 1});

    AchievementList& list = window.root.add<AchievementList>();
    // Has to be set before the rows are added, because addRow puts them into the content of this
    // list.
    list.list = addScrollList(window.sheet, "achievement list", {0, -36}, {1160, 512});
    list.waitingMark = addCoin(opener.object(), {52, 32}, 32).object().setName("reward waiting");
    for (int number = 1; number <= kAchievementCount; ++number)
        addRow(list, number);
    window.window.onOpen.add(list, &AchievementList::open);
}

} // namespace kickstand
