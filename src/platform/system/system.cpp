/*
 * Wraps what the game needs from SDL and the C library: links, installed data, the profile folder
 * and the heap. Both folder lookups go through `takePath`, which turns SDL's null into an
 * exception.
 */
#include "platform/system/system.h"

#include <SDL_filesystem.h>
#include <SDL_misc.h>
#include <malloc.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kickstand {

namespace {

// Takes ownership of a string that SDL allocated and frees it once copied.
std::string takePath(char* path, const char* whenMissing) {
    if (!path)
        throw std::runtime_error(whenMissing);
    std::string copy = path;
    SDL_free(path);
    return copy;
}

} // namespace

bool System::openUrl(const std::string& url) {
    return opensLinks_ && SDL_OpenURL(url.c_str()) == 0;
}

std::string readDataFile(std::string_view name) {
    // SDL's base path ends in a separator, so a program in /usr/bin/ reads from
    // /usr/bin/../share/kickstand/.
    const std::string path = takePath(SDL_GetBasePath(), "the program cannot tell which folder it is in") +
                             "../share/kickstand/" + std::string(name);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path + ": the game is not completely installed");
    return {std::istreambuf_iterator<char>(file), {}};
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::string defaultProfileFolder() {
    return takePath(SDL_GetPrefPath("", "kickstand"),
                    "no folder for the saved game: name one with --profile");
}

} // namespace kickstand
