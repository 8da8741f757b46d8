/*
 * Stacks the stat rows downwards from the given top and fills each with a figure and a bar scaled
 * to its entry in kStatScales.
 */
#include "content/screens/garage/stat_bars.h"

#include "shared/keys.h"

namespace kickstand {

StatBars::StatBars(Object parent, Vec2 top, float width) : group_(addGroup(parent, "stats", top)) {
    for (int row = 0; row < kRowCount; ++row)
        rows_[row] = addRow(group_, kStatScales[row].caption, {0, -kRowHeight * float(row)}, width);
}

StatBars::Row StatBars::addRow(Object parent, std::string_view caption, Vec2 top, float width) {
    const Vec2 line = top - Vec2(0, 12), box{width, 28};
    addLabel(parent, "caption", caption, line, {.style = theme::tag, .size = box, .align = Align::Left});
    return {addLabel(parent, joined(caption, " figure"), "", line,
                     {.style = {Font::Heading, 22}, .size = box, .align = Align::Right}),
            addGauge(parent, "bar", top - Vec2(0, 30), {width, 6})};
}

void StatBars::show(Stats stats) const {
    // Has to keep the order of kStatScales, since one row number picks the caption, the value and
    // the scale.
    const int values[] = {stats.speed, stats.acceleration, stats.wheelie, stats.grip};
    for (int row = 0; row < kRowCount; ++row) {
        rows_[row].figure->setText(joined(values[row]));
        // A speed of 240 on the scale of 320 fills 0.75 of the bar.
        rows_[row].bar->fillAmount = float(values[row]) / kStatScales[row].full;
    }
}

} // namespace kickstand
