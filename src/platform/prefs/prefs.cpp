/*
 * Serves reads and writes from a map in memory and notes each change for the SaveWriter. commit()
 * hands the notes over in one batch, and the destructor commits a last time. Without a folder
 * there is no writer, so nothing is noted and the map is the whole store.
 */
#include "platform/prefs/prefs.h"

#include "platform/prefs/save_writer.h"

#include <utility>

namespace kickstand {

struct Prefs::State {
    template <class T>
    T get(std::string_view key) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : T();
    }

    // Writing an equal value returns before anything is noted. The type counts too: a 1 stored
    // over a 1.0f is a change. A NaN never equals itself, so writing it again is noted every time.
    void set(std::string_view key, PrefValue value) {
        const auto entry = values.find(key);
        if (entry == values.end())
            values.emplace(key, value);
        else if (entry->second != value)
            entry->second = value;
        else
            return;
        note(key, std::move(value));
    }

    // An absent value stands for an erased key. Changes are appended in call order, so the last
    // one for a key is the one that holds.
    void note(std::string_view key, std::optional<PrefValue> value) {
        if (writer)
            changes.push_back({std::string(key), std::move(value)});
    }

    PrefValues values;
    PrefChanges changes; ///< Since the last commit.
    // Declared before the writer that is built from it, so it is destroyed after the writer.
    std::optional<SaveFolder> folder;
    std::optional<SaveWriter> writer;
};

Prefs::Prefs(const std::string& folder, Log& log) : state_(std::make_unique<State>()) {
    if (folder.empty())
        return;
    state_->values = state_->folder.emplace(folder).load(log);
    state_->writer.emplace(*state_->folder, state_->values, log);
}

Prefs::~Prefs() {
    commit();
}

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
    state_->set(key, value);
}

void Prefs::setFloat(std::string_view key, float value) {
    state_->set(key, value);
}

void Prefs::setText(std::string_view key, std::string_view value) {
    state_->set(key, std::string(value));
}

void Prefs::erase(std::string_view key) {
    if (const auto entry = state_->values.find(key); entry != state_->values.end()) {
        state_->note(key, std::nullopt);
        state_->values.erase(entry);
    }
}

void Prefs::eraseAll() {
    for (const auto& [key, value] : state_->values)
        state_->note(key, std::nullopt);
    state_->values.clear();
}

void Prefs::commit() {
    if (!state_->writer)
        return;
    // The exchange leaves an empty list behind, ready for the next frame. report() runs even when
    // there was nothing to submit.
    if (!state_->changes.empty())
        state_->writer->submit(std::exchange(state_->changes, {}));
    state_->writer->report();
}

} // namespace kickstand
