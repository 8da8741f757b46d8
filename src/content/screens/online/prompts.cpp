/*
 * Builds the garage's prompts, each a sheet over a dimmer with two answers at its foot. A
 * component on the prompt's own root handles those answers. The privacy notice and the rating
 * prompt are built with the canvas, while the promo panel is handed to the day counter as a
 * builder.
 */
#include "content/screens/online/online_screens.h"

#include "content/screens/garage/frame.h"
#include "online/prompts.h"
#include "platform/core/scene.h"
#include "platform/world.h"

namespace kickstand {
namespace {

/// The garage wakes the notice among the lowest of the canvas's children, but it must cover them all.
class ComesToFront : public Behaviour {
public:
    // Done at the start and not while building, so children added to the canvas in the meantime
    // are covered too. The notice then no longer hangs on "first start", and hiding that object
    // would not hide it. Keeping the local pose leaves it centred under its new parent.
    void start() override { object().setParent(object().root(), Keep::LocalPose); }
};

// The dimmer is added first so that the sheet lies above it. Full alpha keeps the garage from
// showing through the text.
Object addSheet(Object prompt, Vec2 size) {
    addDimmer(prompt, theme::dimmer.withAlpha(0.75f));
    return addPanel(prompt, "sheet", {}, size, theme::window.withAlpha(1)).object();
}

struct Answers {
    Button& lesser;
    Button& main;
};

struct Answer {
    std::string_view name, caption;
};

/// Two buttons along the bottom of a sheet.
Answers addAnswers(Object sheet, Answer lesser, Answer main) {
    // Takes the size from the sheet's own image, so one function fits sheets of any size.
    const Vec2 room = sheet.get<Image>().size - 2 * theme::margin;
    const Vec2 size{(room.x - theme::gap) / 2, 72};
    // The centre of the right button; the left one mirrors it. With a room of 600 by 400 and a gap
    // of 20, a button is 290 by 72 and the centre is (155, -164): it spans 10 to 300 across and
    // ends at -200, the room's lower edge.
    const Vec2 right = Vec2(room.x - size.x, size.y - room.y) / 2.0f;
    const Answers answers{
        addButton(sheet, lesser.name, lesser.caption, {-right.x, right.y}, {.size = size}),
        addButton(sheet, main.name, main.caption, right, {.size = size, .kind = ButtonKind::Primary})};
    return answers;
}

// `y` is the centre of the title, and the text is centred 60 below it.
void addPitch(Object sheet, std::string_view title, std::string_view text, float y) {
    const float width = sheet.get<Image>().size.x - 4 * theme::margin;
    addLabel(sheet, "title", title, {0, y}, {.style = theme::title, .size = {width, 56}});
    addLabel(sheet, "pitch", text, {0, y - 60},
             {.style = {Font::Body, 20, theme::mutedText}, .size = {width, 56}, .wrap = true});
}

void addPrivacyNotice(Object firstStart) {
    struct Point {
        Icon icon;
        std::string_view title, text;
    };
    // These are statements to the player, so a change in what rankings, rides, the backup or the
    // event tracker send has to be matched here.
    constexpr Point kPoints[] = {
        {Icon::Shield, "Your career stays on this device",
         "There is no account to make, and the game asks for no address, contacts or location."},
        {Icon::Cloud, "What the game's server is told",
         "Rankings, online rides and the coin backup send your name, records and coins. It also hears which "
         "menus and rides are used, without your name."},
        {Icon::Video, "No adverts", "The videos are the game's own riding tips."},
    };
    constexpr float kTextWidth = 616;

    const Object notice = addGroup(firstStart, "privacy notice");
    notice.add<ComesToFront>();
    const Object sheet = addSheet(notice, {776, 560});
    addLabel(sheet, "title", "Welcome to Kickstand", {0, 224}, {.style = {Font::Heading, 48}});
    addLabel(sheet, "subtitle", "A WORD ON PRIVACY BEFORE YOU RIDE", {0, 180}, {.style = theme::tag});
    // Three points at heights 104, 0 and -104.
    for (float y = 104; const Point& point : kPoints) {
        addIconTile(sheet, point.icon, {-324, y}, 64, theme::cool);
        addLine(sheet, "point", point.title, {-272, y + 18}, kTextWidth, {Font::Heading, 26});
        // A label is placed by its centre, unlike the line above, which starts at its left edge.
        // 616 / 2 - 272 = 36 makes the text begin at -272, level with the title.
        addLabel(sheet, "detail", point.text, {kTextWidth / 2 - 272, y - 24},
                 {.style = theme::note,
                  .size = {kTextWidth, 48},
                  .align = Align::Left,
                  .verticalAlign = VerticalAlign::Top,
                  .wrap = true});
        y -= 104;
    }

    auto& policy = notice.add<privacypolicy>();
    // The names follow the order of `Answers`, the lesser one first; both are buttons, so a swap
    // would compile.
    const auto [read, close] =
        addAnswers(sheet, {"openprivacyy", "Privacy policy"}, {"closeprivacy", "Let's ride"});
    read.onClick.add(policy, &privacypolicy::openprivacyy);
    close.onClick.add(policy, &privacypolicy::closeprivacy);
    // Escape counts as "Let's ride" too, since the notice has no answer that refuses.
    close.keys = {Key::Enter, Key::Escape, Key::PadA};
}

// Runs once for each panel made from the template, on a fresh root.
void buildPromoPanel(Object root) {
    const Object sheet = addSheet(root, {640, 472});
    addPitch(
        sheet, "Welcome back!",
        "A new day brings a new daily event. For news and more to play, look in on the makers of Kickstand.",
        -24);

    auto& promo = root.add<ridermainos>();
    const auto [close, visit] = addAnswers(sheet, {"closepromo", "Close"}, {"openaddress", "Visit our site"});
    visit.onClick.add(promo, &ridermainos::openaddress);
    close.onClick.add(promo, &ridermainos::closee);
    // Only closing has keys; the visit to the site takes a click on its button.
    close.keys = {Key::Escape, Key::PadB};
}

void addRatingPrompt(Object canvas) {
    const Object root = addGroup(canvas, "rating prompt", kPutAway);
    const Object sheet = addSheet(root, {640, 368});
    // Five stars from -144 to 144, spaced by their own width so that they stand edge to edge.
    for (int star = -2; star <= 2; ++star)
        addIcon(sheet, Icon::Star, {float(star) * 72, 116}, 72, theme::gold);
    addPitch(
        sheet, "Enjoying Kickstand?",
        "That is a long way on one wheel. A rating helps other riders find the game, and we only ask once.",
        32);

    auto& prompt = root.add<rate>();
    const auto [close, open] =
        addAnswers(sheet, {"closerating", "No thanks"}, {"openmylink", "Rate the game"});
    open.onClick.add(prompt, &rate::openmylink);
    close.onClick.add(prompt, &rate::killme);
    close.keys = {Key::Escape, Key::PadB};
}

} // namespace

void addPrompts(Object canvas) {
    // Hands over a name and a builder; no promo panel exists yet after this line.
    canvas.world().scene().create("day counter").add<dailybonus>().ridermainos = {"promo panel",
                                                                                  buildPromoPanel};
    // Needs the canvas to have its "first start" child already.
    addPrivacyNotice(canvas.child("first start"));
    addRatingPrompt(canvas);
}

} // namespace kickstand
