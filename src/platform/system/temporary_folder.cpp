/*
 * Makes a uniquely named folder and removes it on destruction.
 */
#include "platform/system/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace kickstand {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "kickstand-XXXXXX") {
    // Replaces the X's inside `path_` itself.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace kickstand
