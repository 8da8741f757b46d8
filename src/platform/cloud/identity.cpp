/*
 * Keeps an install's identity as three lines of text: name, identifier and secret. A fresh
 * identity is drawn on each call, but an existing file overrides it. A file just written is read
 * back through the same checks as an old one.
 */
#include "platform/cloud/identity.h"

#include "platform/cloud/secrets.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace kickstand {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdBytes = 8;
constexpr std::size_t kSecretBytes = 32;

/// The name is not the system's user name, which is none of a server's business.
Identity newIdentity() {
    // As hexadecimal text these are 16 and 64 digits.
    return {"Rider", randomHex(kIdBytes), randomHex(kSecretBytes)};
}

// Writes a draft and renames it only once it is flushed to disk, so that a failure part way never
// leaves half an identity under the real name.
void writePrivately(const std::string& path, const std::string& text) {
    const std::string draft = path + ".new";
    // A draft left by an interrupted run would make O_EXCL refuse to open the file.
    fs::remove(draft);
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool written =
        file >= 0 && write(file, text.data(), text.size()) == ssize_t(text.size()) && fsync(file) == 0;
    if (file >= 0)
        close(file);
    if (!written)
        throw std::runtime_error("cannot write " + path);
    fs::rename(draft, path);
}

} // namespace

Identity Identity::loadOrCreate(const std::string& folder) {
    Identity identity = newIdentity();
    if (folder.empty())
        return identity;

    const std::string path = fs::path(folder) / "identity";
    if (!fs::exists(path))
        writePrivately(path, identity.userName + '\n' + identity.userId + '\n' + identity.secret + '\n');

    std::error_code readOnly; // a copy may have arrived with looser rights
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, readOnly);
    std::ifstream file(path);
    // Reading stops at white space, so none of the three values may contain any.
    if (!(file >> identity.userName >> identity.userId >> identity.secret) ||
        identity.secret.size() != 2 * kSecretBytes)
        throw std::runtime_error(path +
                                 " is damaged: put a good copy there, or remove it to start as someone new");
    return identity;
}

} // namespace kickstand
