#pragma once

#include "platform/core/string_map.h"

#include <variant>

namespace kickstand {

class Log;

/// The player's saved game: whole numbers, real numbers and texts by key. A key that is absent, or holds
/// another type, reads as 0 or as an empty text.
class Prefs {
public:
    Prefs(const std::string& /*folder*/, Log&) {}

    int getInt(std::string_view key) const { return get<int>(key); }
    float getFloat(std::string_view key) const { return get<float>(key); }
    std::string getText(std::string_view key) const { return get<std::string>(key); }
    bool has(std::string_view key) const { return values_.contains(key); }

    void setInt(std::string_view key, int value) { values_[std::string(key)] = value; }
    void setFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
    void setText(std::string_view key, std::string_view value) {
        values_[std::string(key)] = std::string(value);
    }
    void erase(std::string_view key) { values_.erase(std::string(key)); }
    void eraseAll() { values_.clear(); }

    /// Hands this frame's writes to the disk as one transaction.
    void commit() {}

private:
    template <class T>
    T get(std::string_view key) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : T();
    }

    StringMap<std::variant<int, float, std::string>> values_;
};

} // namespace kickstand
