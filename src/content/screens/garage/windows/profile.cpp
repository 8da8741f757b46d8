// The small windows about the player: records, name and coins.
#include "content/screens/garage/windows/windows.h"

#include "garage/menu_hub.h"
#include "online/cloud/cloud_account.h"
#include "platform/prefs/prefs.h"
#include "shared/keys.h"

namespace kickstand {
namespace {

constexpr int kLongestName = 20;

// Serves two uses of one window: changing the stored player name, and answering a ranking that
// waits for a name. No mode is kept here; each handler asks askingRanking() afresh, so the answer
// can change while the window is open.
class NameEditor : public MenuBehaviour {
public:
    Ref<InputField> field;
    Ref<Button> save;

    /// A ranking that asked for a name has put a new one in the field.
    void load() {
        // Without a waiting ranking, the stored name replaces whatever was typed and left unsaved
        // at an earlier opening.
        if (!askingRanking())
            field->setText(prefs().getText(keys::playerName));
    }

    // Save needs at least one character other than a space: "" and "   " switch it off, " a"
    // switches it on. Spaces around a name are not trimmed.
    void edited(std::string name) { save->interactable = name.find_first_not_of(' ') != std::string::npos; }

    void store() {
        // A waiting ranking takes over the whole save: the stored player name and "nametext" are
        // left alone on this path.
        if (CloudAccount* ranking = askingRanking())
            return ranking->savename();
        // The name goes both to the prefs and to the text on show, so the two agree without a
        // reload of the menu.
        prefs().setText(keys::playerName, field->text());
        setText("nametext", field->text());
    }

    // Runs at every closing, also the one that follows Save. If savename() has ended the wait by
    // then, askingRanking() gives null and nothing is forgotten; closing without saving drops the
    // pending name.
    void closed() {
        if (CloudAccount* ranking = askingRanking())
            ranking->forgetName();
    }

private:
    // Null stands both for no cloud account in the scene and for one that is not waiting, so
    // callers need a single test. The lookup by name happens on each call, which lets the account
    // be built after this window.
    CloudAccount* askingRanking() const {
        CloudAccount* ranking = tryFind<CloudAccount>("cloud");
        return ranking && ranking->awaitsName() ? ranking : nullptr;
    }
};

} // namespace

void addStatisticsWindow(const GarageFrame& frame) {
    struct Line {
        std::string_view name;
        Icon icon;
    };
    // These strings name the text objects and are not captions. The lines are created empty, so a
    // renamed one can no longer be found by whatever fills it under the old name.
    constexpr Line kLines[] = {{"wheelie record", Icon::Bike},
                               {"max wheeliespeed", Icon::LeanForward},
                               {"hiddensfound", Icon::Gift},
                               {"timeattack", Icon::Restart}};
    constexpr Vec2 kSize{600, 424};
    constexpr Grid kRows{.cell = {552, 64}, .gap = 14, .top = kSize.y / 2 - theme::titleBar - 8};

    const GarageWindowParts window = addDialog(frame, "mystatswindow", "Records", kSize);
    bindHide(window.close, HubCase::Statistics);
    for (int row = 0; const Line& line : kLines) {
        const float y = kRows.at(row++).y;
        addIconTile(window.sheet, line.icon, {-244, y}, 64, theme::cool);
        addLine(window.sheet, line.name, "", {-192, y}, 464, theme::figure);
    }
}

void addNameWindow(const GarageFrame& frame) {
    constexpr float kWidth = 512;
    const GarageWindowParts window =
        addDialog(frame, "namemenu", "Your name", {kWidth + 2 * theme::margin, 272});
    bindHide(window.close, HubCase::Name);

    NameEditor& editor = window.root.add<NameEditor>();
    editor.field = addInputField(window.sheet, "InputFieldname", "Type a name", {0, 8}, kWidth, kLongestName);
    // Relies on the order in which addInputField() builds its children: the one renamed is simply
    // the first.
    editor.field->object().child(0).setName("inputfieldtextt");
    editor.field->onValueChanged.add(editor, &NameEditor::edited);
    editor.save = addButton(window.sheet, "savename", "Save", {0, -80},
                            {.size = {kWidth, theme::touch}, .kind = ButtonKind::Primary});
    // Has to be bound before the hide below. If the window closed first, closed() would make a
    // waiting ranking forget the name before store() could save it.
    editor.save->onClick.add(editor, &NameEditor::store);
    bindHide(*editor.save, HubCase::Name);
    window.window.onOpen.add(editor, &NameEditor::load);
    window.window.onClose.add(editor, &NameEditor::closed);
}

// Hands back the window's parts so that the caller can put more on the same sheet, as
// addCoinBackup() does with its card.
GarageWindowParts addCoinShopWindow(const GarageFrame& frame) {
    struct Way {
        Icon icon;
        std::string_view title, description;
    };
    // The amounts are plain text, not taken from the code that pays them, so a changed reward has
    // to be changed here by hand too.
    constexpr Way kWays[] = {
        {Icon::Bike, "Stunts", "Wheelies, endos, drifts and flips pay by their length"},
        {Icon::Timer, "Laps", "10 000 for every lap of a time attack"},
        {Icon::Taxi, "Taxi fares", "5 000 for each passenger of a free ride"},
        {Icon::Gift, "Hidden items", "10 000 for each of the ten"},
        {Icon::Trophy, "Trophies", "50 000 for each one that you claim"},
    };
    constexpr Grid kRows{.cell = {632, 64}, .gap = 14, .top = kCoinShopSize.y / 2 - theme::titleBar - 4};

    const GarageWindowParts window = addDialog(frame, "shopmenu", "Need more coins?", kCoinShopSize);
    bindHide(window.close, HubCase::CoinShop);
    for (int row = 0; const Way& way : kWays) {
        const float y = kRows.at(row++).y;
        addIconTile(window.sheet, way.icon, {-284, y}, 64, theme::gold);
        // Title and description sit 14 above and below the row's centre. Every row uses the same
        // two object names, so a lookup by name cannot tell the rows apart.
        addLine(window.sheet, "way", way.title, {-232, y + 14}, 544, {Font::Heading, 26});
        addLine(window.sheet, "description", way.description, {-232, y - 14}, 544, theme::note);
    }
    return window;
}

} // namespace kickstand
