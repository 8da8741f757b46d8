#pragma once

#include "content/screens/widgets.h"

#include <array>

namespace kickstand {

struct StatScale {
    std::string_view caption;
    float full; ///< About what the best bike reaches when tuned.
};

inline constexpr StatScale kStatScales[] = {
    {"SPEED", 320}, {"ACCELERATION", 110}, {"WHEELIE", 100}, {"GRIP", 100}};

/// A bike's four ride stats, each a caption, a figure and a bar.
class StatBars {
public:
    static constexpr float kRowHeight = 42;
    static constexpr int kRowCount = 4;

    /// `top` is the middle of the block's upper edge.
    StatBars(Object parent, Vec2 top, float width);

    struct Stats {
        int speed, acceleration, wheelie, grip;
    };

    void show(Stats stats) const;
    Object object() const { return group_; }

    struct Row {
        Ref<Text> figure;
        Ref<Image> bar;
    };

    /// One more row in the same style.
    static Row addRow(Object parent, std::string_view caption, Vec2 top, float width);

private:
    Object group_;
    std::array<Row, kRowCount> rows_;
};

} // namespace kickstand
