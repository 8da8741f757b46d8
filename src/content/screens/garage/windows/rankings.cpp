// The online rankings: a tab for each list, and the list that the tab's chain brings.
#include "content/screens/garage/windows/windows.h"
#include "content/screens/online/online_screens.h"
#include "garage/menu_hub.h"
#include "online/cloud/cloud_account.h"
#include "platform/core/scene.h"
#include "platform/world.h"

namespace kickstand {
namespace {

constexpr Vec2 kSize{960, kTallestWindow};
constexpr float kListWidth = kSize.x - 2 * theme::margin;
constexpr float kTabWidth = 200;
constexpr int kPreparedRows = 10;

// `name` becomes the tab's object name, `caption` is what the player reads, and `hubCase` is what
// a click asks of the hub.
struct ListTab {
    std::string_view name, caption;
    int hubCase;
};

constexpr ListTab kTabs[] = {
    {"wheelieranking", "Wheelie", HubCase::WheelieRanking},
    {"endoranking", "Endo", HubCase::EndoRanking},
    {"driftranking", "Drift", HubCase::DriftRanking},
    {"endlessranking", "Endless today", HubCase::EndlessRanking},
};

} // namespace

void addRankingsWindow(const GarageFrame& frame) {
    const GarageWindowParts window = addDialog(frame, "dailyrankingmenu", "Rankings", kSize);
    bindHide(window.close, HubCase::WheelieRanking);

    const float top = kSize.y / 2 - theme::titleBar;
    std::vector<Object> tabs;
    for (int index = 0; const ListTab& list : kTabs) {
        // The 1.5 centres exactly four tabs, at -1.5, -0.5, 0.5 and 1.5 steps from the middle;
        // another number of tabs needs another offset. The increment here also means that `index
        // == 1` below is true for the first tab.
        const Vec2 at{(float(index++) - 1.5f) * (kTabWidth + theme::gap), top - 8};
        Button& tab = addTab(window.sheet, list.name, list.caption, at, kTabWidth, index == 1);
        const Object chosen = tab.object();
        tab.onClick.add(bindShow(tab, list.hubCase), [chosen] { selectTab(chosen); });
        tabs.push_back(chosen);
    }
    // Every opening marks the first tab again, whichever was chosen before, so the order of kTabs
    // decides the starting list.
    window.window.onOpen.add(window.window, [first = tabs.front()] { selectTab(first); });

    constexpr float kListHeight = 392;
    const float listY = top - 56 - kListHeight / 2;
    ScrollView& list = addScrollList(window.sheet, "ranking list", {0, listY}, {kListWidth, kListHeight});
    addRankingLines(list.content(), kListWidth - 2 * theme::margin);
    // Comes before the loop below, which takes the row to copy, the first position and the step
    // from this account.
    CloudAccount& cloud = addCloudAccount(frame.canvas.world().scene(), list.content(), kListWidth - 16);
    // Ten hidden rows are laid out in advance: row 0 at firstrow, row 3 at firstrow plus three
    // steps. The position is set after the parent because it is relative to the list's content.
    // The shared name and tag are what mark them as prepared rows.
    for (int row = 0; row < kPreparedRows; ++row)
        frame.world()
            .scene()
            .instantiate(cloud.rankingrow)
            .setName(CloudAccount::kPreparedRowName)
            .setParent(list.content(), Keep::LocalPose)
            .setLocalPosition(cloud.firstrow + cloud.rowstep * float(row))
            .setTag(CloudAccount::kRowTag)
            .setActive(false);

    // Shares the list's centre, so its message appears in the middle of the list area.
    addLabel(window.sheet, "rankingstatus", "", {0, listY},
             {.style = {Font::Heading, 32, theme::mutedText}, .size = {kListWidth, 64}});
    const float bottom = -kSize.y / 2 + 36;
    addLine(window.sheet, "mydailyscore", "", {-kListWidth / 2, bottom}, kListWidth / 2,
            {Font::Heading, 26, theme::gold});
}

} // namespace kickstand
