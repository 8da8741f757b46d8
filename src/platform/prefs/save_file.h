// The saved game as one SQLite file. Every function throws std::runtime_error with the reason when it fails.
#pragma once

#include "platform/core/string_map.h"

#include <unordered_set>
#include <variant>

namespace kickstand {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = StringMap<PrefValue>;
using PrefKeys = std::unordered_set<std::string>;

/// Checks the whole file before it trusts any of it.
PrefValues readSaveFile(const std::string& path);

/// Brings the `changed` keys in line with `values`, in one transaction.
void updateSaveFile(const std::string& path, const PrefValues& values, const PrefKeys& changed);

/// Writes a new file beside `path` and then moves it there, so that `path` is never half written.
void replaceSaveFile(const std::string& path, const PrefValues& values);

/// Moves the file to a name that is not taken, and returns that.
std::string setSaveFileAside(const std::string& path);

} // namespace kickstand
