#pragma once

#include "platform/prefs/save_folder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace kickstand {

struct PrefChange {
    std::string key;
    std::optional<PrefValue> value; ///< Nothing erases the key.
};

using PrefChanges = std::deque<PrefChange>; ///< It grows without moving what it holds.

/// Saves on a thread of its own, so that the disk never stalls a frame. Frames that arrive while it is busy
/// share the next transaction, and what fails to be saved is kept and tried again.
class SaveWriter {
public:
    /// `saved` is what `folder` has loaded. From now on only the writer's thread uses the folder.
    SaveWriter(SaveFolder& folder, PrefValues saved, Log& log);

    /// Makes a last attempt at whatever is unsaved.
    ~SaveWriter();

    void submit(PrefChanges frame);

    /// Logs, on the caller's thread, what has gone wrong or come right since the last call.
    void report();

private:
    using Time = std::chrono::steady_clock;

    void run();
    void absorb(PrefChanges& frame);
    void save(bool closing);
    void setFailure(std::string reason);

    // The writer's thread alone uses these.
    SaveFolder& folder_;
    PrefValues values_;
    PrefKeys unsaved_;
    bool copyIsStale_ = false;
    Time::time_point nextCopy_;

    // The game's thread alone uses these.
    Log& log_;
    bool reportedFailure_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<PrefChanges> frames_;
    std::string failure_; ///< Why the last save failed; empty if it did not.
    bool closing_ = false;

    std::thread thread_;
};

} // namespace kickstand
