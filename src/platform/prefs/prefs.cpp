#include "platform/prefs/prefs.h"

#include "platform/core/string_map.h"

#include <variant>

namespace kickstand {

struct Prefs::State {
    template <class T>
    T get(std::string_view key) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : T();
    }

    StringMap<std::variant<int, float, std::string>> values;
};

Prefs::Prefs(const std::string&, Log&) : state_(std::make_unique<State>()) {}
Prefs::~Prefs() = default;
int Prefs::getInt(std::string_view key) const {
    return state_->get<int>(key);
}
float Prefs::getFloat(std::string_view key) const {
    return state_->get<float>(key);
}
std::string Prefs::getText(std::string_view key) const {
    return state_->get<std::string>(key);
}
bool Prefs::has(std::string_view key) const {
    return state_->values.contains(key);
}
void Prefs::setInt(std::string_view key, int value) {
    state_->values[std::string(key)] = value;
}
void Prefs::setFloat(std::string_view key, float value) {
    state_->values[std::string(key)] = value;
}
void Prefs::setText(std::string_view key, std::string_view value) {
    state_->values[std::string(key)] = std::string(value);
}
void Prefs::erase(std::string_view key) {
    state_->values.erase(std::string(key));
}
void Prefs::eraseAll() {
    state_->values.clear();
}
void Prefs::commit() {}

} // namespace kickstand
