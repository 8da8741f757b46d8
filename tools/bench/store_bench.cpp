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
    constexpr int kKeys = 5000, kFrames = 21;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kickstand-bench-" + std::to_string(std::random_device()()));
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back(joined("key", i));

    std::vector<double> seconds;
    {
        Log log;
        Prefs prefs(folder, log);
        for (int frame = 0; frame < kFrames; ++frame)
            seconds.push_back(secondsOf([&] {
                for (const std::string& key : keys)
                    prefs.setFloat(key, float(frame));
                prefs.commit();
            }));
    }
    std::filesystem::remove_all(folder);

    report("store.commit_5000_new_keys", seconds.front() * 1e3, "ms");
    std::ranges::sort(seconds);
    report("store.commit_5000_changed_keys", seconds[kFrames / 2] * 1e3, "ms");
}

} // namespace kickstand::bench
