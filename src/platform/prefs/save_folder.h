#pragma once

#include "platform/prefs/save_file.h"

#include <optional>

namespace kickstand {

class Log;

/// A profile on disk: the saved game, its last good copy, and the lock that keeps other games out.
class SaveFolder {
public:
    /// Throws if another game holds the folder. Any other trouble shows when something is saved.
    explicit SaveFolder(const std::string& folder);
    SaveFolder(const SaveFolder&) = delete;
    ~SaveFolder();

    const std::string& path() const { return folder_; }

    /// The saved game, else its last good copy, else nothing. A file that cannot be read is set aside.
    PrefValues load(Log& log);

    /// Saves `values`, of which the `changed` keys differ from the last save. Throws with the reason.
    void save(const PrefValues& values, const PrefKeys& changed);
    void saveCopy(const PrefValues& values);

private:
    /// What is known of the saved game's file.
    enum class Standing {
        Foreign, ///< Absent, or not what this game read or wrote.
        InDoubt, ///< The last write to it failed.
        Current,
    };

    void lock();
    std::optional<PrefValues> readOrSetAside(const std::string& file, Log& log);

    std::string folder_;
    std::string game_;
    std::string copy_;
    int lock_ = -1; ///< A descriptor of the folder, so that a read-only one can be locked too.
    Standing standing_ = Standing::Foreign;
};

} // namespace kickstand
