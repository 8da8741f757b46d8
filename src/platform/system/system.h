#pragma once

#include "platform/system/date.h"

#include <string>

namespace kickstand {

/// What the game asks of the device around it.
class System {
public:
    System(std::optional<Date> fixedDate, bool opensLinks) : fixedDate_(fixedDate), opensLinks_(opensLinks) {}

    Date today() const { return fixedDate_ ? *fixedDate_ : Date::today(); }

    /// Opens a page in the system's browser, and says whether one took it.
    bool openUrl(const std::string& url);

    /// The program ends after this frame.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

private:
    std::optional<Date> fixedDate_;
    bool opensLinks_;
    bool quitting_ = false;
};

/// The contents of a file in the game's `data/` folder. Throws if it cannot be read.
std::string readDataFile(std::string_view name);

/// Hands freed memory back to the system, which the allocator does not do by itself.
void returnFreeMemory();

/// Where this user's saved game lives unless another folder is named.
std::string defaultProfileFolder();

} // namespace kickstand
