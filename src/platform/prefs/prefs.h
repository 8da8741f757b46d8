#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kickstand {

class Log;

/// The player's saved game: whole numbers, real numbers and texts by key. A key that is absent, or holds
/// another type, reads as 0 or as an empty text.
///
/// Reads and writes touch memory only, and writing what a key already holds costs nothing. Trouble with the
/// disk is logged, and the game goes on from memory.
class Prefs {
public:
    /// An empty `folder` keeps the store in memory. Throws if another game is using the folder.
    Prefs(const std::string& folder, Log& log);

    /// Saves what is still unsaved.
    ~Prefs();

    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getText(std::string_view key) const;
    bool has(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setText(std::string_view key, std::string_view value);
    void erase(std::string_view key);
    void eraseAll();

    /// Hands this frame's writes to the disk as one transaction, without waiting for it.
    void commit();

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace kickstand
