/*
 * Carries changes from the game's thread to the disk by way of a second thread. submit() queues a
 * frame under the mutex and wakes run(), which takes the whole queue, merges it into values_ and
 * saves with the mutex released. The outcome goes back through failure_, which report() turns into
 * log lines.
 */
#include "platform/prefs/save_writer.h"

#include "platform/core/log.h"

#include <fmt/core.h>

#include <utility>

namespace kickstand {

namespace {

/// Spares the disk when a key changes in every frame; it is also the wait before a failed save is retried.
constexpr std::chrono::milliseconds kRestBetweenSaves(200);
constexpr std::chrono::minutes kCopyInterval(1);

} // namespace

// The thread starts here and uses the other members at once, which is why thread_ is declared
// last.
SaveWriter::SaveWriter(SaveFolder& folder, PrefValues saved, Log& log)
    : folder_(folder), values_(std::move(saved)), log_(log), thread_(&SaveWriter::run, this) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    // Once the thread is joined, unsaved_ can be read here without a race.
    thread_.join();
    report();
    if (!unsaved_.empty())
        log_.error("The latest progress could not be saved, and is lost.");
}

void SaveWriter::submit(PrefChanges frame) {
    {
        const std::lock_guard lock(mutex_);
        frames_.push_back(std::move(frame));
    }
    wake_.notify_one();
}

void SaveWriter::report() {
    std::unique_lock lock(mutex_);
    const std::string failure = failure_;
    lock.unlock();
    // Only a change between failing and working is logged; a new reason during the same trouble is
    // not.
    if (std::exchange(reportedFailure_, !failure.empty()) == !failure.empty())
        return;
    if (failure.empty())
        log_.warning("Saving works again, and nothing was lost.");
    else
        log_.error(
            fmt::format("The game cannot be saved in {}: {}. See that the folder can be written and that "
                        "its disk has room; saving is tried again meanwhile.",
                        folder_.path(), failure));
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (bool closing = false; !closing;) {
        wake_.wait(lock, [&] { return closing_ || !frames_.empty() || !unsaved_.empty(); });
        // Read under the same lock as the queue, so the last pass takes everything submitted
        // before closing and still gets one save.
        closing = closing_;
        std::vector<PrefChanges> frames = std::exchange(frames_, {});
        lock.unlock();

        for (PrefChanges& frame : frames)
            absorb(frame);
        frames.clear();
        save(closing);

        lock.lock();
        wake_.wait_for(lock, kRestBetweenSaves, [&] { return closing_; });
    }
}

void SaveWriter::absorb(PrefChanges& frame) {
    for (PrefChange& change : frame) {
        if (change.value)
            values_[change.key] = std::move(*change.value);
        else
            values_.erase(change.key);
        // The key is moved last, since the lines above look it up. If two frames set a key to 3
        // and then 5, values_ holds 5 and the key is saved once.
        unsaved_.insert(std::move(change.key));
    }
}

void SaveWriter::save(bool closing) {
    try {
        if (!unsaved_.empty()) {
            folder_.save(values_, unsaved_);
            // Reached only if the save did not throw; after a failure the keys stay, and keep
            // run() from sleeping until they are saved.
            unsaved_.clear();
            copyIsStale_ = true;
        }
        if (copyIsStale_ && (closing || Time::now() >= nextCopy_)) {
            folder_.saveCopy(values_);
            copyIsStale_ = false;
            nextCopy_ = Time::now() + kCopyInterval;
        }
        setFailure("");
    } catch (const std::runtime_error& failure) {
        setFailure(failure.what());
    }
}

void SaveWriter::setFailure(std::string reason) {
    const std::lock_guard lock(mutex_);
    failure_ = std::move(reason);
}

} // namespace kickstand
