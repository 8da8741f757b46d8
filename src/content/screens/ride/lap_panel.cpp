/*
 * Builds a track's lap panel with the best lap, the lap text, a prompt and the checkpoint lamps. A
 * LapBoard on the panel holds these parts, the `standing` function it is given and the template
 * for a new record. The scene needs its "riding" object first.
 */
#include "content/screens/ride/lap_panel.h"

#include "content/screens/popups.h"
#include "content/screens/widgets.h"
#include "platform/core/scene.h"

namespace kickstand {

Object addLapPanel(Scene& scene, int lines, std::function<LapStanding()> standing) {
    constexpr float kWidth = 240, kHeader = 36, kLine = 34;
    // Two lines come to 36 + 68 + 8 = 112.
    const float height = kHeader + kLine * float(lines) + 8;

    // Its origin is its upper left corner.
    const Object panel = addAnchored(scene.find("riding"), "lap panel", edge::topLeft, {theme::margin, -176});
    addShape(panel, "back", {kWidth / 2, -height / 2},
             {.size = {kWidth, height}, .color = theme::panel, .radius = theme::buttonRadius});
    const auto addLine = [&](std::string_view name, std::string_view text, float top,
                             theme::TextStyle style) {
        return &addLabel(panel, name, text, {theme::gap, -top},
                         {.style = style, .align = Align::Left, .verticalAlign = VerticalAlign::Top});
    };

    LapBoard& board = panel.add<LapBoard>();
    board.standing = std::move(standing);
    board.newRecord = newRecordTemplate();
    board.best = addLine("best lap", "", 12, {Font::Bold, 15, theme::gold, 0.05f});
    board.lap = addLine("lap text", "", kHeader, theme::heading);
    // Shares its spot with the lap text, which starts empty; both filled at once would overlap.
    board.prompt = addLine("lap prompt", lines > 1 ? "Cross the line\nto start" : "Cross the line", kHeader,
                           {Font::Heading, theme::heading.size, theme::mutedText});
    // The panel has room for two: the second lamp ends at 224 of 240, and a third would reach 246.
    for (int lamp = 0; lamp < std::ssize(board.checkpointLamps); ++lamp)
        board.checkpointLamps[lamp] =
            addShape(panel, "checkpoint lamp", {kWidth - 46 + 22 * float(lamp), -21},
                     {.size = Vec2(16), .radius = kRound});
    return board.lap->object();
}

} // namespace kickstand
