/*
 * Checks the course layouts first as plain data, then as loaded scenes, and last by riding them.
 * The level travels through a preference that startLevel() writes before it loads the scene, and
 * the tests that ride run kStarter once beforehand to set up the bike. The scene tests compare the
 * tags of what was built with the pieces of the layout.
 */
#include "content/game_content.h"
#include "content/worlds/course/course_plan.h"
#include "drive/driver.h"
#include "shared/keys.h"
#include "support/test_world.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace kickstand {
namespace {

/// The starter moped, on the stats that the garage gives it.
constexpr std::string_view kStarter = "pref mopo int 1\n pref arvospeed int 60\n pref arvoacc int 25\n"
                                      "pref arvowheelie int 20\n pref arvogrip int 90\n pref maa int 13";

void startLevel(drive::Driver& player, int level) {
    player.run(fmt::format("pref haasterata int {}\n scene course\n wait 1.2", level));
}

TEST(Course, EachLayoutIsItsOwnAndItsFirstBlocksToBurnLieAlongIt) {
    std::set<std::pair<int, int>> ends; // where each finish pad lies
    for (int number = 0; number < course::kLayoutCount; ++number) {
        SCOPED_TRACE(number);
        const course::Layout layout = course::layout(number);
        const Vec3 end = course::finishPad(layout).position;
        // Whole numbers make two pads within the same metre square count as one, so the layouts
        // must differ by more than rounding.
        ends.insert({int(end.x), int(end.z)});
        std::set<int> blocks;
        for (std::size_t i = 0; i < layout.pieces.size(); ++i)
            if (const int block = layout.pieces[i].block) {
                // A block of 0 marks a piece without a number and is skipped. insert() reports
                // false for a number already seen, so no two pieces may share one.
                EXPECT_TRUE(blocks.insert(block).second);
                // The first and last pieces must stay unnumbered, which keeps the early lava away
                // from the start and the finish.
                EXPECT_NE(i, 0u);
                EXPECT_NE(i, layout.pieces.size() - 1);
            }
        EXPECT_EQ(blocks.size(), std::size_t(course::kBlockCount));
        EXPECT_FLOAT_EQ(layout.pieces.back().to, layout.line.length());
    }
    EXPECT_EQ(ends.size(), std::size_t(course::kLayoutCount));
}

TEST(Course, LavaSpreadsRoundByRoundButNeverReachesTheStartOrTheFinish) {
    TestWorld world(gameContent());
    drive::Driver player(world);
    player.run(kStarter);
    // Layout is level % 25 and the round is level / 25. Level 74 is layout 24 in round 2, which
    // has 4 lava blocks; from level 75 on every piece burns.
    constexpr struct {
        int level;
        int layout;
        int lavaBlocks; ///< -1 for all of them.
    } kLevels[] = {{0, 0, 0},  {24, 24, 0}, {25, 0, 2},  {49, 24, 2},
                   {50, 0, 4}, {74, 24, 4}, {75, 0, -1}, {99, 24, -1}};
    for (const auto& [level, layout, lavaBlocks] : kLevels) {
        SCOPED_TRACE(level);
        startLevel(player, level);
        // The object's name carries the layout number, so finding it proves which layout the level
        // chose.
        ASSERT_TRUE(world.scene().tryFind(joined("haasterata", layout, "(Clone)")));
        const std::size_t lava = world.scene().findTagged("lava").size();
        const std::size_t blocks = course::layout(layout).pieces.size();
        EXPECT_EQ(lava, lavaBlocks >= 0 ? std::size_t(lavaBlocks) : blocks);
        // Each piece is either lava or street, so the two counts must add up to the number of
        // pieces.
        EXPECT_EQ(world.scene().findTagged("Street").size(), blocks - lava);
        EXPECT_NE(world.find("start pad").child("deck").tag(), "lava");
        EXPECT_NE(world.find("finish pad").tag(), "lava");
    }
}

TEST(Course, ABikeThatRollsOntoTheFirstBlockBurnsOnlyOnceItIsLava) {
    TestWorld world(gameContent());
    drive::Driver player(world);
    player.run(kStarter);
    const course::Layout layout = course::layout(0);
    const auto first = std::ranges::find(layout.pieces, 1, &course::Piece::block);
    const Station middle = layout.line.at((first->from + first->to) / 2);
    // Levels 0 and 25 share layout 0, so the bike is set down on the same spot both times and only
    // the lava differs.
    for (const auto& [level, burns] : {std::pair{0, false}, {25, true}}) {
        SCOPED_TRACE(level);
        startLevel(player, level);
        player.run(fmt::format("move mopo {} {} {} {}\n wait 1.5", middle.position.x,
                               middle.position.y + 0.2f, middle.position.z, middle.heading()));
        EXPECT_EQ(player.value("bike:crashed") == "1", burns);
        EXPECT_EQ(player.value("text:menutextia1") == "Wheelie over lava", burns);
    }
}

/// Every level is finished by the autopilot on the starter moped. A sample is ridden in the suite; with
/// KICKSTAND_EVERY_COURSE_LEVEL=1 all 100 are.
TEST(CourseLong, TheAutopilotFinishesTheLevels) {
    // Only the presence of the variable counts, not its value.
    const bool all = std::getenv("KICKSTAND_EVERY_COURSE_LEVEL") != nullptr;
    std::vector<int> levels;
    for (int level = 0; level < kCourseLevelCount; level += all ? 1 : 7)
        levels.push_back(level);
    // Steps of 7 end at 98, so the last level is added by hand; in a full run it is ridden twice.
    levels.push_back(kCourseLevelCount - 1);

    TestWorld world(gameContent());
    drive::Driver player(world);
    player.run(kStarter);
    for (int level : levels) {
        SCOPED_TRACE(level);
        startLevel(player, level);
        player.run("autopilot 80");
        EXPECT_EQ(player.value("text:menutextia1"), "Level Complete!");
        // A win opens the next level, and the cap keeps the last one at 99.
        EXPECT_EQ(player.value("pref:haasterata"),
                  std::to_string(std::min(level + 1, kCourseLevelCount - 1)));
    }

    // The last level, won again, opens nothing beyond itself.
    player.run("pref maxhaasterata int 99");
    startLevel(player, kCourseLevelCount - 1);
    player.run("autopilot 80\n expect pref:haasterata == 99\n expect pref:maxhaasterata == 99");
}

} // namespace
} // namespace kickstand
