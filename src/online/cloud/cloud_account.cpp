/*
 * Signs the player in for the ranking chains, shows and removes their waiting overlay, and runs
 * the window that asks for a name. signInFor() clears the old list, signs in and hands over to the
 * chain's next step, which posts or reads with the stored session_; a failed sign-in ends in
 * giveUp(). savename() joins the two halves: it stores the name and then starts the wheelie
 * chain's sign-in.
 */
#include "online/cloud/cloud_account.h"

#include "online/cloud/backend.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "riding/sound/sound_player.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

constexpr Vec3 kNameWindowAside{99990, 9990, 0};
constexpr int kRiderNumbers = 999'999; ///< A new name is "Rider" and a number below this.

} // namespace

Operations CloudAccount::operations() const {
    // send() finds these by text: readLater() sends the `wait` message of a ranking's rules, so
    // those strings must match the names here.
    static constexpr Operation table[] = {
        operation<&CloudAccount::gotoleadernow>("gotoleadernow"),
        operation<&CloudAccount::gotoleadernow3>("gotoleadernow3"),
        operation<&CloudAccount::gotoleadernow4>("gotoleadernow4"),
        operation<&CloudAccount::gotoleadernow4b>("gotoleadernow4b"),
        operation<&CloudAccount::savettaa3cccc>("savettaa3cccc"),
        operation<&CloudAccount::savettaa3ccc>("savettaa3ccc"),
        operation<&CloudAccount::savettaa3cc>("savettaa3cc"),
    };
    return table;
}

// The account is the name together with this install's secret, so two riders may share a name.
void CloudAccount::signInFor(void (CloudAccount::*succeeded)()) {
    showWaiting();
    email = prefs().getText(keys::playerName);
    backendOf(world()).signIn(email,
                              {*this,
                               [this, succeeded](const CloudSession& session) {
                                   // Stored before the next step runs, because the post that it
                                   // starts passes session_ on.
                                   session_ = session;
                                   log().info("Signed in to the backend.");
                                   (this->*succeeded)();
                               }},
                              {*this, &CloudAccount::OnLoginFailure});
}

void CloudAccount::OnLoginFailure(const std::string& report) {
    logSignInFailure(report);
    giveUp();
}

// Kept apart from giveUp(), so that the coin copy can log a failed sign-in without touching the
// ranking window.
void CloudAccount::logSignInFailure(const std::string& report) {
    log().warning("Backend sign-in failed.");
    log().error("Here's some debug information:");
    log().error(report);
}

/// The list that was shown belongs to another ranking, or is about to change.
void CloudAccount::showWaiting() {
    clearShowing();
    for (std::string_view line : {"mydailyscore", "rankingstatus"})
        if (Text* text = tryFind<Text>(line))
            text->setText("");
    const Object canvas = find("Canvas");
    instantiate(loading, canvas.pose())
        .setParent(canvas, Keep::LocalPose)
        .setLocalPosition({})
        .setTag(kWaitingTag);
}

void CloudAccount::giveUp() {
    // Every overlay goes, by its tag, as chains started close together each put up their own.
    for (Object overlay : findTagged(kWaitingTag))
        overlay.destroy();
    clearShowing();
    if (Text* status = tryFind<Text>("rankingstatus"))
        status->setText(kTryAgain);
}

void CloudAccount::opennamemenu() {
    // The endless road has no name window; its runs wait for a name given in the garage.
    const Object window = tryFind("namemenu");
    if (!window) {
        log().info("A ranking needs a name, and this scene cannot ask for one.");
        return;
    }
    window.setLocalPosition({});
    find<InputField>("InputFieldname").setText(joined("Rider", random().integer(0, kRiderNumbers)));
    awaitsName_ = true;
}

void CloudAccount::storeName() {
    const std::string name = find<InputField>("InputFieldname").text();
    prefs().setText(keys::playerName, name);
    // The window closes by being moved away; opennamemenu() brings it back to the origin.
    find("namemenu").setLocalPosition(kNameWindowAside);
    find<Text>("nametext").setText(name);
    awaitsName_ = false;
}

void CloudAccount::savename() {
    // The name must be in the prefs first: signInFor() reads it from there as the sign-in's
    // identifier.
    storeName();
    loginpilveenjalatausldeader();
}

void CloudAccount::savename2() {
    find<sound1>("sound1").soitabuttonpush();
    storeName();
}

} // namespace kickstand
