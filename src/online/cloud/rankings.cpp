// The ranking chains of `CloudAccount`, and the views that show their lists.
#include "online/cloud/cloud_account.h"

#include "online/cloud/backend.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shared/keys.h"

#include <fmt/core.h>

#include <optional>

namespace kickstand {

namespace {

constexpr float kSettling = 2; ///< Seconds between a post and the read that should show it.
constexpr float kLeastRecord = 1;
constexpr std::string_view kNoName = "Noname";
constexpr std::string_view kNameGap = "    ";
constexpr std::string_view kBestTime = "besttime8";
constexpr std::string_view kEmptyList = "No records here yet";

/// How a list shows its entries.
enum class View {
    Rows,     ///< A copy of `rankprefab` for each entry, its display name decoded.
    TextRows, ///< The prepared rows of `rankingcontent`, a line each.
    Lines,    ///< The lines of "rankingtext".
};

/// Where the chain goes once the name is set, or when there is no record to post.
enum class Next { WaitThenRead, ReadAtOnce };

/// The model of a coded display name ("1", the model in two digits, the name), if it has one.
std::optional<int> modelOf(std::string_view shownAs) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    if (shownAs.size() < 3 || !isDigit(shownAs[0]) || !isDigit(shownAs[1]) || !isDigit(shownAs[2]))
        return std::nullopt;
    return (shownAs[1] - '0') * 10 + (shownAs[2] - '0');
}

/// A lap time in milliseconds, as the lap-time list posts it (negative), with a comma after the seconds.
std::string lapTimeText(int value) {
    std::string text = std::to_string(value);
    std::erase(text, '-');
    text.insert(text.size() > 4 ? 2 : 1, ",");
    return text;
}

} // namespace

struct CloudAccount::Rules {
    std::string_view statistic;
    std::string_view record;
    int count = 100;
    std::string_view codePrefix; ///< Before the model code in the display name.
    std::string_view modelKey;   ///< The record's model code; none for a display name of the bare name.
    Next afterName = Next::WaitThenRead;
    Next withoutRecord = Next::WaitThenRead;
    std::string_view wait; ///< The message of the 2 s wait, where the chain has one of its own.
    View view = View::Rows;
    std::string_view ownBefore, ownAfter; ///< Around the record in "mydailyscore"; both empty for none.
    std::string_view entryEnd;            ///< Ends each entry's line in the log.
    bool opensOnRead = false;             ///< The window opens when the read is sent, not in the view.
};

const CloudAccount::Rules& CloudAccount::rulesOf(Board board) {
    static const Rules kWheelie{.statistic = "wheelierecord",
                                .record = keys::wheelieRecord,
                                .codePrefix = "1",
                                .modelKey = keys::wheelieRecordBike,
                                .wait = "savettaa3cccc",
                                .ownBefore = "My record: ",
                                .ownAfter = "m",
                                .entryEnd = "M.",
                                .opensOnRead = true};
    static const Rules kDrift{.statistic = "driftscore",
                              .record = keys::driftRecord,
                              .modelKey = keys::endoRecordBike,
                              .withoutRecord = Next::ReadAtOnce,
                              .view = View::TextRows,
                              .ownBefore = "My score: ",
                              .entryEnd = "M."};
    static const Rules kEndo{.statistic = "endorecord",
                             .record = keys::endoRecord,
                             .codePrefix = "1",
                             .modelKey = keys::endoRecordBike,
                             .wait = "savettaa3ccc",
                             .ownBefore = "My record: ",
                             .ownAfter = " M.",
                             .entryEnd = "S."};
    static const Rules kEndless{.statistic = "endlessrecord2a",
                                .record = keys::endlessRecord,
                                .count = 50,
                                .afterName = Next::ReadAtOnce,
                                .wait = "savettaa3cc",
                                .view = View::Lines};
    static const Rules kLapTime{.statistic = "time8",
                                .record = kBestTime,
                                .afterName = Next::ReadAtOnce,
                                .withoutRecord = Next::ReadAtOnce,
                                .view = View::TextRows,
                                .ownBefore = "My time: ",
                                .ownAfter = " S.",
                                .entryEnd = "S."};
    switch (board) {
    case Board::Wheelie: return kWheelie;
    case Board::Drift: return kDrift;
    case Board::Endo: return kEndo;
    case Board::Endless: return kEndless;
    case Board::LapTime: break;
    }
    return kLapTime;
}

// 1. Without a name there is nobody to rank: the name window asks for one.
void CloudAccount::begin(void (CloudAccount::*signIn)()) {
    if (prefs().has(keys::playerName))
        (this->*signIn)();
    else
        opennamemenu();
}

// clang-format off
void CloudAccount::gotoleadernow()   { begin(&CloudAccount::loginpilveenjalatausldeader); }
void CloudAccount::gotoleadernow3()  { begin(&CloudAccount::loginpilveenjalatausldeader2); }
void CloudAccount::gotoleadernow4()  { begin(&CloudAccount::loginpilveenjalatausldeader3); }
void CloudAccount::gotoleadernow4b() { begin(&CloudAccount::loginpilveenjalatausldeader3b); }
// clang-format on

// 2 and 3. The sign-in, with the waiting overlay up.
// clang-format off
void CloudAccount::loginpilveenjalatausldeader()   { signInFor(&CloudAccount::OnLoginSuccess3); }
void CloudAccount::loginpilveenjalatausldeader2()  { signInFor(&CloudAccount::OnLoginSuccess3a); }
void CloudAccount::loginpilveenjalatausldeader3()  { signInFor(&CloudAccount::OnLoginSuccess3b); }
void CloudAccount::loginpilveenjalatausldeader3b() { signInFor(&CloudAccount::OnLoginSuccess3c); }
void CloudAccount::OnLoginSuccess3()               { savetaleaderboard(); }
void CloudAccount::OnLoginSuccess3a()              { savetaleaderboard2(); }
void CloudAccount::OnLoginSuccess3b()              { savetaleaderboard2c(); }
void CloudAccount::OnLoginSuccess3c()              { savetaleaderboard2cc(); }
// clang-format on

// 4. The record, if there is one worth posting.
// clang-format off
void CloudAccount::savetaleaderboard()    { post(Board::Wheelie, &CloudAccount::paivitanimi); }
void CloudAccount::savetaleaderboard2()   { post(Board::Drift, &CloudAccount::paivitanimi2); }
void CloudAccount::savetaleaderboard2c()  { post(Board::Endo, &CloudAccount::paivitanimi3c); }
void CloudAccount::savetaleaderboard2cc() { post(Board::Endless, &CloudAccount::paivitanimi3cc); }
void CloudAccount::savetaleaderboard2b()  { post(Board::LapTime, &CloudAccount::paivitanimi3); }
// clang-format on

void CloudAccount::post(Board board, void (CloudAccount::*rename)()) {
    const Rules& rules = rulesOf(board);
    const float record = prefs().getFloat(rules.record);
    if (record <= kLeastRecord) {
        if (rules.withoutRecord == Next::ReadAtOnce)
            read(board);
        else
            readLater(board);
        return;
    }
    // A shorter lap ranks higher.
    const int value = board == Board::LapTime ? -roundToInt(record * 1000) : roundToInt(record);
    backendOf(world()).updateStatistic(session_, std::string(rules.statistic), value,
                                       {*this,
                                        [this, rename] {
                                            log().info("User statistics updated");
                                            (this->*rename)();
                                        }},
                                       {*this, [this](const std::string& report) {
                                            log().error(report);
                                            giveUp();
                                        }});
}

// 5. The name that the list shows: the name alone, or behind a code of the record's bike.
// clang-format off
void CloudAccount::paivitanimi()    { rename(Board::Wheelie); }
void CloudAccount::paivitanimi2()   { rename(Board::Drift); }
void CloudAccount::paivitanimi3c()  { rename(Board::Endo); }
void CloudAccount::paivitanimi3cc() { rename(Board::Endless); }
void CloudAccount::paivitanimi3()   { rename(Board::LapTime); }
// clang-format on

void CloudAccount::rename(Board board) {
    const Rules& rules = rulesOf(board);
    std::string shownAs = prefs().getText(keys::playerName);
    if (!rules.modelKey.empty()) {
        const std::string model = prefs().getText(rules.modelKey);
        log().info(model);
        shownAs = std::string(rules.codePrefix) + model + shownAs;
    }
    backendOf(world()).setDisplayName(session_, shownAs, {*this, [this, board] { afterName(board); }},
                                      {*this, [this](const std::string& report) {
                                           log().info("Got error setting user data");
                                           log().info(report);
                                           giveUp();
                                       }});
}

void CloudAccount::afterName(Board board) {
    if (rulesOf(board).afterName == Next::ReadAtOnce)
        read(board);
    else
        readLater(board);
}

void CloudAccount::readLater(Board board) {
    const std::string_view message = rulesOf(board).wait;
    if (message.empty())
        run(waitThenRead(board)); // the drift list has no wait of its own to send
    else
        send(message);
}

// 6. A moment for the post to settle.
// clang-format off
Sequence CloudAccount::savettaa3cccc() { return waitThenRead(Board::Wheelie); }
Sequence CloudAccount::savettaa3ccc()  { return waitThenRead(Board::Endo); }
Sequence CloudAccount::savettaa3cc()   { return waitThenRead(Board::Endless); }
// clang-format on

Sequence CloudAccount::waitThenRead(Board board) {
    co_await wait(kSettling);
    read(board);
}

// 7. The read.
// clang-format off
void CloudAccount::lataaleaderboard()    { read(Board::Wheelie); }
void CloudAccount::lataaleaderboard2()   { read(Board::Drift); }
void CloudAccount::lataaleaderboard3c()  { read(Board::Endo); }
void CloudAccount::lataaleaderboard3cc() { read(Board::Endless); }
void CloudAccount::lataaleaderboard3()   { read(Board::LapTime); }
// clang-format on

void CloudAccount::read(Board board) {
    const Rules& rules = rulesOf(board);
    howmanys = 0;
    backendOf(world()).readLeaderboard(
        session_, std::string(rules.statistic), 0, rules.count,
        {*this, [this, board](const Leaderboard& result) { show(board, result); }},
        {*this, &CloudAccount::FailureCallback});
    if (rules.opensOnRead)
        openWindow();
}

void CloudAccount::FailureCallback(const std::string& report) {
    log().error("The ranking list could not be read: " + report);
    giveUp();
}

// 8. The view. Whatever an earlier showing left goes first, whichever list it was.
void CloudAccount::show(Board board, const Leaderboard& result) {
    const Rules& rules = rulesOf(board);
    log().info(joined("Leaderboard version: ", result.version));
    if (rules.view != View::Lines)
        writeOwnRecord(board);
    if (rules.view != View::Lines && !rules.opensOnRead)
        openWindow();
    for (Object overlay : findTagged(kWaitingTag))
        overlay.destroy();
    clearShowing();
    if (Text* status = tryFind<Text>("rankingstatus"))
        status->setText(result.entries.empty() ? kEmptyList : "");

    switch (rules.view) {
    case View::Rows: showRows(board, result); break;
    case View::TextRows: showTextRows(board, result); break;
    case View::Lines: showLines(result); break;
    }
}

void CloudAccount::writeOwnRecord(Board board) const {
    const Rules& rules = rulesOf(board);
    Text* line = tryFind<Text>("mydailyscore");
    if (!line)
        return;
    const float record = prefs().getFloat(rules.record);
    if (record <= kLeastRecord)
        line->setText("");
    else if (board == Board::LapTime)
        line->setText(fmt::format("{}{}{}", rules.ownBefore, record, rules.ownAfter));
    else
        line->setText(joined(rules.ownBefore, roundToInt(record), rules.ownAfter));
}

/// A list may come after the window was closed, and opens it again whole: its child 0 is what a closing
/// turns off.
void CloudAccount::openWindow() const {
    if (const Object window = tryFind("dailyrankingmenu")) {
        window.setLocalPosition({});
        window.child(0).setActive(true);
    }
}

void CloudAccount::showRows(Board board, const Leaderboard& result) {
    const Rules& rules = rulesOf(board);
    for (const Leaderboard::Entry& entry : result.entries) {
        const std::string value = std::to_string(entry.value);
        log().info(joined(howmanys, ". ", entry.displayName, " ", value, rules.entryEnd));

        const Object row = instantiate(rankprefab, find("Canvas").pose())
                               .setParent(rankingcontent, Keep::LocalPose)
                               .setLocalPosition(firstrow + rowstep * float(howmanys))
                               .setTag(kRowTag);
        row.child(1).get<Text>().setText(std::to_string(howmanys + 1));
        const std::optional<int> model = modelOf(entry.displayName);
        if (model && *model < std::ssize(mopokuvat)) {
            row.child(0).get<Image>().sprite = mopokuvat[*model];
            row.child(2).get<Text>().setText(joined(entry.displayName.substr(3), kNameGap, value, " M."));
        } else {
            const std::string_view shownAs = entry.displayName.empty() ? kNoName : entry.displayName;
            row.child(2).get<Text>().setText(joined(shownAs, kNameGap, value, " M."));
        }
        ++howmanys;
    }
}

void CloudAccount::showTextRows(Board board, const Leaderboard& result) {
    const Rules& rules = rulesOf(board);
    for (const Leaderboard::Entry& entry : result.entries) {
        const std::string value =
            board == Board::LapTime ? lapTimeText(entry.value) + " S." : std::to_string(entry.value);
        log().info(
            joined(howmanys, ". ", entry.displayName, " ", std::to_string(entry.value), rules.entryEnd));
        preparedRow(howmanys).child(0).get<Text>().setText(
            joined(howmanys + 1, ". ", entry.displayName, " ", value));
        ++howmanys;
    }
}

/// The row for that entry. Rows that another list destroyed, and rows beyond those that were prepared, are
/// made afresh.
Object CloudAccount::preparedRow(int index) {
    int seen = 0;
    for (Object row : rankingcontent.children())
        if (row.name() == kPreparedRowName && seen++ == index)
            return row.setActive(true);
    while (true) {
        const Object row = instantiate(rankingrow)
                               .setName(kPreparedRowName)
                               .setParent(rankingcontent, Keep::LocalPose)
                               .setLocalPosition(firstrow + rowstep * float(seen))
                               .setTag(kRowTag);
        if (seen++ == index)
            return row;
    }
}

void CloudAccount::showLines(const Leaderboard& result) {
    Text& lines = find<Text>("rankingtext");
    std::string text;
    for (const Leaderboard::Entry& entry : result.entries)
        text += joined("\n", ++howmanys, ". ", entry.displayName, " ", std::to_string(entry.value));
    lines.setText(text);
}

/// Every list shares the window, so each showing clears them all: rows made for one are destroyed, the
/// prepared ones are blanked and put away until a list writes them again, and the lines are emptied.
void CloudAccount::clearShowing() {
    respawns = findTagged(kRowTag);
    for (Object row : respawns) {
        if (row.name() != kPreparedRowName) {
            row.destroy();
        } else {
            row.child(0).get<Text>().setText("");
            row.setActive(false);
        }
    }
    respawns.clear();
    if (Text* lines = tryFind<Text>("rankingtext"))
        lines->setText("");
}

} // namespace kickstand
