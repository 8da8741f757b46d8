/*
 * Times a commit of 5,000 float settings in three states: keys that are new, keys whose value
 * changes, and keys written again with the value they already hold. Each figure is the fastest of
 * nine tries, reported in milliseconds.
 */
#include "bench.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "shared/keys.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

namespace kickstand::bench {

void storeCommits() {
    constexpr int kKeys = 5000, kTries = 9;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kickstand-bench-" + std::to_string(std::random_device()()));
    std::vector<std::string> keys;
    keys.reserve(kKeys);
    for (int i = 0; i < kKeys; ++i)
        keys.push_back(joined("key", i));

    double fresh = 1, changed = 1, unchanged = 1;
    for (int i = 0; i < kTries; ++i) {
        Log log;
        // A folder for each try keeps its keys absent at the start, without which only the first
        // try would measure new ones.
        Prefs prefs(folder / joined(i), log);
        const auto timeFrame = [&](float value) {
            return secondsOf([&] {
                for (const std::string& key : keys)
                    prefs.setFloat(key, value);
                prefs.commit();
            });
        };
        fresh = std::min(fresh, timeFrame(1));
        changed = std::min(changed, timeFrame(2));
        unchanged = std::min(unchanged, timeFrame(2));
    }
    std::filesystem::remove_all(folder);

    report("store.5000_new_keys", fresh * 1e3, "ms");
    report("store.5000_changed_keys", changed * 1e3, "ms");
    report("store.5000_unchanged_keys", unchanged * 1e3, "ms");
}

} // namespace kickstand::bench
