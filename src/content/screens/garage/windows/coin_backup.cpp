// The coin backup: the window that keeps a copy of the coins on the server, and the sign-in before it.
#include "content/screens/garage/windows/windows.h"

#include "online/cloud/cloud_account.h"
#include "online/cloud/coin_backup.h"
#include "platform/core/scene.h"
#include "platform/world.h"
#include "shared/keys.h"
#include "shared/number_text.h"

namespace kickstand {
namespace {

constexpr Vec2 kSize{640, 432};
constexpr float kWidth = kSize.x - 2 * theme::margin;
constexpr std::string_view kWindowName = "restoremenuopen";

/// Keeps the window true to the sign-in and to how the latest backup or restore went.
class BackupWindow : public Behaviour {
public:
    // lateUpdate() uses every reference in this class without a check, so addCoinBackup() has to
    // fill them all before the first frame reaches it.
    Ref<LeaderboardManager> signIn;
    Ref<CloudAccount> cloud;
    Ref<Text> account, status;
    Ref<Button> save, restore;

    // Polls the two online components each frame instead of listening for events, so a sign-in or
    // a finished copy shows up whichever way it came about.
    void lateUpdate() override {
        const bool isSignedIn = signIn->isSignedIn();
        // The tag after # is up to eight characters of email, counted from the length of myname:
        // with a name of 5 characters it shows characters 5 to 12. While signed in, email must be
        // at least as long as myname, because substr throws when its start lies past the end; at
        // equal lengths the tag is empty.
        account->setText(isSignedIn ? joined("Signed in as ", signIn->myname, " #",
                                             signIn->email.substr(signIn->myname.size(), 8))
                                    : "Not signed in on this device");
        const bool isWorking = cloud->coinCopy() == CloudAccount::CoinCopy::Working;
        // Both buttons go dead during a copy, so neither a second backup nor a restore can be
        // started from here while one is under way.
        save->interactable = restore->interactable = isSignedIn && !isWorking;
        status->setText(statusText());
    }

private:
    std::string statusText() const {
        switch (cloud->coinCopy()) {
        case CloudAccount::CoinCopy::Idle: return "";
        case CloudAccount::CoinCopy::Working: return "One moment...";
        case CloudAccount::CoinCopy::BackedUp:
            // A total that readCoins() cannot turn into a number is shown as 0.
            return joined("Backed up: ", coinText(readCoins(cloud->coins).value_or(0)), " coins");
        case CloudAccount::CoinCopy::NothingStored: return "There is no backup to restore yet";
        case CloudAccount::CoinCopy::Failed: return "Try again later";
        }
        // Reached only if the state holds a value with no case above; the function still has to
        // return a string then.
        return "";
    }
};

/// Stands in the middle of the coin shop's row while the video offer beside it is away.
class SharesTheRow : public Behaviour {
public:
    // The card's position while the offer is present. Its y also holds when the card stands alone;
    // only x changes, to 0.
    Vec2 place;

    void lateUpdate() override {
        // Looked up by name each frame, so the offer may appear or vanish after this card was
        // built.
        const Object partner = tryFind("garageads2");
        // Away means missing, or moved more than 640 to the right in its parent: 641 counts as
        // away, 640 does not.
        const bool isAlone = !partner || partner.localPosition().x > kSize.x;
        object().setLocalPosition(Vec3(isAlone ? Vec2(0, place.y) : place, 0));
    }
};

} // namespace

// Expects the scene to hold "cloud" with its CloudAccount and the canvas to hold "openshopmenu"
// with its Button, as both are used here without a check. Build those first.
void addCoinBackup(const GarageFrame& frame, const GarageWindowParts& coinShop, Vec2 cardAt, Vec2 cardSize) {
    Scene& scene = frame.world().scene();
    LeaderboardManager& signIn = scene.create("rankingbutton").add<LeaderboardManager>();
    CloudAccount& cloud = scene.find("cloud").get<CloudAccount>(); // the rankings' account
    frame.canvas.child("openshopmenu")
        .get<Button>()
        .onClick.add(signIn, &LeaderboardManager::kirjaaennenostoo);

    const GarageWindowParts window = addDialog(frame, kWindowName, "Coin backup", kSize);
    Button& opener = addCard(coinShop.sheet, "opencoinbackup", cardAt,
                             {.size = cardSize,
                              .icon = Icon::Cloud,
                              .tint = theme::cool,
                              .title = "Coin backup",
                              .description = "Keep a copy on the server"});
    bindWindow(opener, window);
    // Capturing the reference binds the lambda to the component itself, not to this function's
    // local name, so it stays valid after the return for as long as the component lives.
    window.window.onOpen.add(signIn, [&signIn] { // the coin shop may have opened without the coin badge
        if (!signIn.isSignedIn())
            signIn.kirjaaennenostoo();
    });
    opener.object().add<SharesTheRow>().place = cardAt;

    BackupWindow& look = window.root.add<BackupWindow>();
    look.signIn = signIn;
    look.cloud = cloud;
    // Positions count from the middle of the sheet with y upwards, so this is the lower edge of
    // the title bar: 216 less its height.
    const float top = kSize.y / 2 - theme::titleBar;
    addIconTile(window.sheet, Icon::Person, {-kWidth / 2 + 32, top - 36}, 64, theme::cool);
    look.account = addLine(window.sheet, "backupaccount", "", {-kWidth / 2 + 84, top - 36}, kWidth - 84,
                           {Font::Heading, 26});
    addLabel(
        window.sheet, "backupnote",
        "A backup keeps your coin total on the game's server. A restore puts the saved total in place of "
        "the coins you have now. To restore on another device, copy the file \"identity\" from this "
        "game's folder to that one.",
        {0, top - 136}, {.style = theme::note, .size = {kWidth, 112}, .align = Align::Left, .wrap = true});
    // Starts empty; BackupWindow rewrites it each frame, so a text set here would not last.
    look.status = addLabel(window.sheet, "backupstatus", "", {0, top - 226},
                           {.style = {Font::Bold, 20, theme::gold}, .size = {kWidth, 32}});

    // Two buttons and one gap fill kWidth exactly. Each centre lies half a button and half a gap
    // from the middle, which puts the outer edges at plus and minus kWidth / 2.
    constexpr Vec2 kAnswer{(kWidth - theme::gap) / 2, 72};
    const float answerY = -kSize.y / 2 + theme::margin + kAnswer.y / 2;
    look.restore =
        addButton(window.sheet, "restorecoins", "Restore", {-(kAnswer.x + theme::gap) / 2, answerY},
                  {.size = kAnswer, .icon = Icon::Refresh});
    look.restore->onClick.add(cloud, &CloudAccount::loginpilveenjalataus);
    look.save = addButton(window.sheet, "backupcoins", "Back up", {(kAnswer.x + theme::gap) / 2, answerY},
                          {.size = kAnswer, .kind = ButtonKind::Primary, .icon = Icon::Cloud});
    // Neither button hears back from its call. The outcome reaches the player through coinCopy(),
    // which BackupWindow reads.
    look.save->onClick.add(cloud, &CloudAccount::reggauspilveenjatallennus);
}

} // namespace kickstand
