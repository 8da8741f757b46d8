/*
 * Exercises saving against real files in a fresh temporary folder for each test. The fixture
 * gathers log lines in a string, so tests can tell a quiet run from a reported recovery. Most
 * checks write with one Prefs, let it go out of scope and read with a new one, which shows what
 * reached the disk. Since two cannot be open on a folder at once, the scopes and temporaries set
 * the order of events. The last test kills a forked game at varying moments and checks that what
 * it left is consistent.
 */
#include "platform/prefs/prefs.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "shared/keys.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace kickstand {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Owns the folder and the log that every Prefs in a test is given; the folder is deleted with the
// fixture.
class Store : public testing::Test {
protected:
    Store() {
        // mkdtemp replaces the trailing XXXXXX in place, so folder holds the real path from here
        // on.
        EXPECT_TRUE(mkdtemp(folder.data()));
        log.listener = [this](LogLevel, std::string_view line) { logged.append(line).append("\n"); };
    }
    ~Store() override { fs::remove_all(folder); }

    bool hasLogged(std::string_view words) const { return logged.find(words) != std::string::npos; }

    /// Runs frames until the log has the words.
    bool awaitLog(Prefs& prefs, std::string_view words) {
        // Sleeping 5 ms in each of 6000 frames gives up after 30 seconds or a little more.
        for (int frame = 0; frame < 6000 && !hasLogged(words); ++frame) {
            prefs.commit();
            std::this_thread::sleep_for(5ms);
        }
        return hasLogged(words);
    }

    /// The game must go on from memory while `obstacle` is set, and save everything once it is lifted.
    void expectToOutlast(const std::function<void(bool)>& obstacle) {
        // The temporary is gone at the end of the statement, so this value is on disk before the
        // obstacle goes up.
        Prefs(folder, log).setInt("coins", 1);
        obstacle(true);
        {
            Prefs prefs(folder, log);
            EXPECT_EQ(prefs.getInt("coins"), 1);
            prefs.setInt("coins", 2);
            // This text is four times the file size allowed by OutlastsAFullDisk, so a save cannot
            // fit there.
            prefs.setText("ghost", std::string(4 * kRoomOnFullDisk, 'x'));
            EXPECT_TRUE(awaitLog(prefs, "cannot be saved in " + folder));
            EXPECT_EQ(prefs.getInt("coins"), 2);
            // The obstacle is lifted while the same Prefs is still open, so it has to recover by
            // itself from further commits.
            obstacle(false);
            EXPECT_TRUE(awaitLog(prefs, "Saving works again"));
        }
        EXPECT_EQ(Prefs(folder, log).getInt("coins"), 2);
        // A failed save must not be taken for a damaged file.
        EXPECT_FALSE(hasLogged("set aside"));
    }

    static constexpr rlim_t kRoomOnFullDisk = 256 * 1024;

    std::string folder = testing::TempDir() + "kickstand-store-XXXXXX";
    std::string logged;
    Log log;
};

TEST_F(Store, KeepsValuesTheirTypesAndErasuresBetweenRuns) {
    // The explicit length keeps the zero byte inside the string: ä and ö take two bytes each,
    // which makes 10 in all.
    const std::string awkward("Väinö'\0\n", 10);
    {
        Prefs prefs(folder + "/new/profile", log);
        prefs.setInt("coins", -7);
        prefs.setFloat("record", 3);
        prefs.setText("name", awkward);
        prefs.setText("digits", "12");
        prefs.setInt("sold", 1);
    }
    Prefs(folder + "/new/profile", log).erase("sold");
    {
        Prefs prefs(folder + "/new/profile", log);
        EXPECT_EQ(prefs.getInt("coins"), -7);
        EXPECT_EQ(prefs.getFloat("record"), 3);
        EXPECT_EQ(prefs.getText("name"), awkward);
        // Reading a value as another type gives 0, with no conversion: neither the float 3 nor the
        // text "12" turns into an integer.
        EXPECT_EQ(prefs.getInt("record"), 0);
        EXPECT_EQ(prefs.getInt("digits"), 0);
        EXPECT_FALSE(prefs.has("sold"));
        // The same number is set again right after the erasure, so it must be saved although it
        // equals what the file held before.
        prefs.eraseAll();
        prefs.setInt("coins", -7);
    }
    const Prefs prefs(folder + "/new/profile", log);
    EXPECT_EQ(prefs.getInt("coins"), -7);
    EXPECT_FALSE(prefs.has("name"));
    EXPECT_EQ(logged, "");
}

TEST_F(Store, WritingAnUnchangedValueLeavesTheDiskAlone) {
    Prefs(folder, log).setInt("coins", 5);
    fs::remove(folder + "/save.backup.db"); // any save would bring it back
    Prefs(folder, log).setInt("coins", 5);
    EXPECT_FALSE(fs::exists(folder + "/save.backup.db"));
}

TEST_F(Store, SetsADamagedFileAsideAndGoesOnFromTheLastGoodCopy) {
    const std::string file = folder + "/save.db";
    // Cut in half, short by one byte, emptied, and replaced by 9000 bytes of junk.
    const std::function<void()> damages[] = {
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
        [&] { fs::resize_file(file, fs::file_size(file) - 1); },
        [&] { fs::resize_file(file, 0); },
        [&] { std::ofstream(file) << std::string(9000, '?'); },
    };
    int round = 0;
    for (const auto& damage : damages) {
        // The new value differs in every round, so a copy left from an earlier round would fail
        // the check below.
        Prefs(folder, log).setInt("coins", ++round);
        damage();
        // Measured before the next opening, which moves the damaged file to another name.
        const auto damagedSize = fs::file_size(file);
        logged.clear();

        EXPECT_EQ(Prefs(folder, log).getInt("coins"), round);
        const std::string aside = joined(file, ".damaged", round);
        EXPECT_TRUE(hasLogged("set aside as " + aside)) << logged;
        EXPECT_EQ(fs::file_size(aside), damagedSize);
    }
}

TEST_F(Store, OutlastsAFullDisk) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Past this limit a write raises SIGXFSZ, which would end the test process; with the signal
    // ignored, the write fails with an error instead. The hard limit stays as it was, so the soft
    // one can be raised again without privileges.
    expectToOutlast([&](bool full) {
        const rlimit limit{full ? kRoomOnFullDisk : usual.rlim_cur, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, full ? SIG_IGN : SIG_DFL);
    });
}

TEST_F(Store, OutlastsAReadOnlyFolder) {
    constexpr uid_t kNobody = 65534;
    expectToOutlast([&](bool readOnly) {
        // getuid gives the real user, which seteuid leaves at 0, so the second call still knows
        // that it began as root.
        const bool root = getuid() == 0; // whom no permission stops
        if (!readOnly && root) {
            ASSERT_EQ(seteuid(0), 0);
        }
        fs::permissions(folder, fs::perms(readOnly ? 0555 : 0755));
        if (readOnly && root) {
            ASSERT_EQ(seteuid(kNobody), 0);
        }
    });
}

TEST_F(Store, TurnsASecondGameAway) {
    {
        const Prefs first(folder, log);
        EXPECT_THROW(Prefs(folder, log), std::runtime_error);
    }
    // Leaving the block closed the first Prefs, and the folder can be opened again.
    EXPECT_NO_THROW(Prefs(folder, log));
}

class StoreLong : public Store {
protected:
    static constexpr int kKeys = 300; ///< Enough to span several pages of the file.

    /// Short runs of the game, so that a kill can fall on opening, saving, copying or closing.
    [[noreturn]] void playForEver() {
        for (;;) {
            Prefs prefs(folder, log);
            for (int frame = 0; frame < 3; ++frame) {
                // The frame number goes into "frame" and to the front of every key's text, so a
                // save that mixes two frames shows up as differing numbers.
                const int next = prefs.getInt("frame") + 1;
                prefs.setInt("frame", next);
                for (int key = 0; key < kKeys; ++key)
                    prefs.setText(joined("key", key), joined(next, std::string(50, '.')));
                prefs.commit();
            }
        }
    }
};

TEST_F(StoreLong, AKilledGameLeavesWholeFramesOnly) {
    Random random(1);
    int reached = 0;
    for (int round = 0; round < 200; ++round) {
        // The child works on its own copy of the fixture and never returns from playForEver, so it
        // cannot delete the folder or go on with the test.
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0)
            playForEver();
        std::this_thread::sleep_for(std::chrono::microseconds(random.integer(0, 40'000)));
        kill(game, SIGKILL);
        // Waits until the child is really gone; until then it could still hold the folder, and the
        // parent's Prefs would be turned away.
        waitpid(game, nullptr, 0);

        const Prefs prefs(folder, log);
        const int frame = prefs.getInt("frame");
        // A kill at any moment must leave nothing to report, unlike real damage to the file.
        ASSERT_EQ(logged, "");
        // Progress saved in an earlier round must not be lost again.
        ASSERT_GE(frame, reached);
        for (int key = 0; key < kKeys; ++key)
            ASSERT_EQ(std::atoi(prefs.getText(joined("key", key)).c_str()), frame);
        reached = frame;
    }
    // Without one saved frame, the comparisons above would have had nothing to compare.
    EXPECT_GT(reached, 0);
}

} // namespace
} // namespace kickstand
