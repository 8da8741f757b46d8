/*
 * Holds a profile's folder for one game at a time, and chooses how its saved game is read and
 * written. Construction tries to lock the folder, and save() tries again if that did not work.
 * load() falls back from the game's file to its copy. What load() and earlier saves found is kept
 * in standing_, which decides whether save() updates the file in place or writes a whole new one.
 */
#include "platform/prefs/save_folder.h"

#include "platform/core/log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace kickstand {

namespace {

bool isThere(const std::string& file) {
    return access(file.c_str(), F_OK) == 0;
}

bool isReadable(const std::string& file) {
    try {
        readSaveFile(file);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

SaveFolder::SaveFolder(const std::string& folder)
    : folder_(folder), game_(folder + "/save.db"), copy_(folder + "/save.backup.db") {
    // The error for a folder in use is a plain std::runtime_error, so it passes this handler and
    // construction fails.
    try {
        lock();
    } catch (const std::system_error&) {
        // Every save tries again, and reports why it cannot.
    }
}

SaveFolder::~SaveFolder() {
    if (lock_ >= 0)
        close(lock_);
}

void SaveFolder::lock() {
    if (lock_ >= 0)
        return;
    std::error_code failure;
    std::filesystem::create_directories(folder_, failure);
    const int descriptor = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(failure ? failure : std::error_code(errno, std::generic_category()));
    // The descriptor is closed before the throw because lock_ does not own it yet, so the
    // destructor would not close it.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format(
            "The profile {} is in use by another game. Close that one, or choose another with --profile.",
            folder_));
    }
    lock_ = descriptor;
}

PrefValues SaveFolder::load(Log& log) {
    // After a fallback standing_ stays Foreign, as it began, so the next save writes all values
    // and not just the changed ones.
    if (std::optional<PrefValues> values = readOrSetAside(game_, log)) {
        standing_ = Standing::Current;
        return std::move(*values);
    }
    std::optional<PrefValues> values = readOrSetAside(copy_, log);
    if (values)
        log.warning(fmt::format("The game goes on from its last good copy, {}.", copy_));
    return std::move(values).value_or(PrefValues());
}

std::optional<PrefValues> SaveFolder::readOrSetAside(const std::string& file, Log& log) {
    if (!isThere(file))
        return {};
    try {
        return readSaveFile(file);
    } catch (const std::runtime_error& damage) {
        log.error(fmt::format("The saved game {} cannot be read: {}.", file, damage.what()));
    }
    try {
        log.warning(fmt::format("It has been set aside as {}.", setSaveFileAside(file)));
    } catch (const std::system_error& failure) {
        log.error(fmt::format("It cannot be set aside yet: {}.", failure.code().message()));
    }
    return {};
}

void SaveFolder::save(const PrefValues& values, const PrefKeys& changed) {
    lock();
    // A failed update may still have left a readable file, which can take another one; otherwise
    // the file is set aside and replaced below.
    if (standing_ == Standing::InDoubt)
        standing_ = isReadable(game_) ? Standing::Current : Standing::Foreign;

    if (standing_ == Standing::Current) {
        // Set before the write, so that an exception leaves the doubt behind for the next save to
        // settle.
        standing_ = Standing::InDoubt;
        updateSaveFile(game_, values, changed);
    } else {
        if (isThere(game_))
            setSaveFileAside(game_);
        replaceSaveFile(game_, values);
    }
    standing_ = Standing::Current;
}

void SaveFolder::saveCopy(const PrefValues& values) {
    replaceSaveFile(copy_, values);
}

} // namespace kickstand
