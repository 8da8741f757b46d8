#pragma once

#include <string>

namespace kickstand {

/// A new empty folder, which is removed with everything in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace kickstand
