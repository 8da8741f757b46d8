/*
 * Runs the workshop view: the bike on display, the browsing of models, the stages shown on the
 * bike and the turning of the camera by touch. A new display bike comes from teemopo(), which
 * first destroys the tagged bikes on show and then makes a fresh copy. Work that has to wait a
 * moment for such a copy is a sequence, started by name with send(). For turning, update() notes
 * in `fp` where the finger came down, and fixedUpdate() measures the drag from there.
 */
#include "garage/garage_controller.h"

#include "garage/model_record.h"
#include "garage/shops/paint_menu.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "riding/sound/sound_player.h"
#include "shared/children.h"
#include "shared/number_text.h"
#include "shared/stored.h"
#include "shared/wallet.h"

namespace kickstand {
namespace {

constexpr std::string_view kFirstRunKey = "newplayergarages";
constexpr std::string_view kDisplayCountKey = "firstmoped";
constexpr int kCountedDisplays = 3;
constexpr int kFirstRunNoticeChild = 2;
constexpr int kLargestGroupedLabel = 9'999'999;
constexpr int kDebugCoins = 9'000'000;

constexpr Vec3 kDisplayAngles{0, -90, 0};
constexpr int kRaisedModel = 26;
constexpr Vec3 kRaisedModelOffset{-0.3f, 1.1f, -2};
constexpr Vec3 kPreviewOffset{0, 0.9f, 0};
constexpr Vec3 kPreviewAngles{0, 90, 0};

constexpr float kDragThreshold = 30; ///< Pixels.
constexpr float kDragZoneWidth = 0.2f;
constexpr float kDegreesPerPixel = 0.02f;

/// Keeps the camera from diving under the floor or climbing over the bike. Degrees, 0..360.
float limitedPitch(float pitch) {
    // Angles wrap at 360, so a pitch just under zero arrives here as one just under 360. The
    // values put back lie a degree inside the limits: 21 becomes 19, and 325 becomes 331, while 20
    // and 330 pass unchanged.
    if (pitch > 20 && pitch < 300)
        return 19;
    return pitch > 320 && pitch < 330 ? 331 : pitch;
}

/// A holder whose children are the five stages of a part.
struct VariantHolder {
    std::string_view name;
    PartSlot slot;
    // The child that stands for stage 0. Children before it stay out of the range given to
    // showOnlyChild().
    int firstChild = 0;
};

constexpr VariantHolder kVariantHolders[] = {
    {"putkenpaikka", PartSlot::Exhaust},    {"etukumi", PartSlot::Rims, 1},
    {"takakumi", PartSlot::Rims},           {"etupumppuparent", PartSlot::Suspension},
    {"etujarrulevyparent", PartSlot::Disc},
};

} // namespace

void rendercamera::start() {
    loadmymoped();
    restoreListenerVolume(world());
    send("findparts");
    if (!prefs().has(kFirstRunKey))
        applyFirstRunDefaults();
    setText("nametext", prefs().getText(keys::playerName));
}

Operations rendercamera::operations() const {
    // The names given to send() here, in the shop and in the hall have to match these strings. The
    // table is static so that it outlives the call.
    static constexpr Operation table[] = {
        operation<&rendercamera::findparts>("findparts"),
        operation<&rendercamera::vaihaosat>("vaihaosat"),
        operation<&rendercamera::varmistakauppaa>("varmistakauppaa"),
        operation<&rendercamera::varmistakauppavaihto>("varmistakauppavaihto"),
        operation<&rendercamera::varastoon>("varastoon"),
        operation<&rendercamera::maalaabike>("maalaabike"),
        operation<&rendercamera::maalaabike2>("maalaabike2"),
        operation<&rendercamera::varastovarm>("varastovarm"),
    };
    return table;
}

void rendercamera::applyFirstRunDefaults() {
    if (const Object videoOffer = tryFind("garageads2"))
        videoOffer.setLocalPosition(kWindowAside);
    prefs().setInt(keys::coins, 0);
    setText("coins", "0");
    // Marks the defaults as applied, so that later starts leave the coins and the name alone.
    // deletee() erases this mark too, and the next start then applies them again.
    prefs().setInt(kFirstRunKey, 1);
    prefs().setInt(keys::buttonLayout, 0);
    prefs().setText(keys::playerName, joined("Dude", random().integer(0, 999'999)));
}

Sequence rendercamera::findparts() {
    // The label waits a second, by which time start() has finished and any first-run defaults are
    // stored.
    co_await wait(1);
    const int coins = CoinWallet(prefs()).balance();
    log().info(joined("coinsss:", coins));
    log().info(joined("coins2", coins));
    coinobject.get<Text>().setText(coinText(coins, kLargestGroupedLabel));
}

// The copy gets neither a name nor a tag here. disable() finds bikes by their tag, so teemopo(),
// varastoon() and mopokauppaan() set it themselves.
Object rendercamera::copyModel(int model, Showplace showplace, Vec3 position, Vec3 angles) {
    if (hasTwoRearWheels(model))
        angles.z = 0; // it has no side stand to lean on
    const Object bike = instantiate(joined("mopo", model), {position, euler(angles)});
    bike.get<rendertiedot>().showplace = showplace;
    return bike;
}

void rendercamera::loadmymoped() {
    countDisplay();
    teemopo(storedModel(prefs()));
    // The offset belongs to this method alone: teemopo() called directly puts the model at the
    // plain position.
    if (mopo == kRaisedModel)
        displayBike_.setPosition(object().position() + kRaisedModelOffset);
}

void rendercamera::teemopo(int bike) {
    disable();
    // This must precede loadShownStages(), which looks up the stages installed on `mopo`.
    mopo = bike;
    loadShownStages();
    displayBike_ = copyModel(mopo, Showplace::Workshop, object().position(), kDisplayAngles);
    displayBike_.setName("mopo1").setTag(kShownBikeTag);
}

void rendercamera::countDisplay() {
    const int displays = prefs().getInt(kDisplayCountKey);
    // Asks whether the key exists, as a missing one marks the very first display. That stores 1,
    // the next two displays store 2 and 3, and from then on the count stays at 3.
    if (!prefs().has(kDisplayCountKey)) {
        prefs().setInt(keys::cameraMode, 1);
        find("Canvas").child(kFirstRunNoticeChild).setActive(true);
        prefs().setInt(kDisplayCountKey, 1);
    } else if (displays >= 1 && displays < kCountedDisplays) {
        prefs().setInt(kDisplayCountKey, displays + 1);
    }
}

void rendercamera::nextmopo() {
    browseModels(1);
}

void rendercamera::previousmopo() {
    browseModels(-1);
}

void rendercamera::browseModels(int step) {
    playButtonSound();
    // Adding the count first keeps the remainder from going negative: one step back from 0 gives
    // kBikeModelCount - 1. Model 0 is part of the round.
    mopo = (mopo + step + kBikeModelCount) % kBikeModelCount;
    moveWindow("paintmenu", kWindowFarAsideRaised);
    moveWindow("partsmenu", kWindowAsideRaised);
    // Stored before loadmymoped(), which puts the selected model on display.
    prefs().setInt(keys::selectedModel, mopo);
    const Object paintShop = find("maalaamo");
    paintShop.child(1).setActive(false);
    paintShop.child(0).setActive(false);
    find("Main Camera").child(0).setActive(false);
    loadmymoped();
}

// `displayBike_` is not reset here. Its handle tests false once the bike is gone, and maalaabike()
// and saveRideStats() rely on that.
void rendercamera::disable() {
    for (Object bike : findTagged(kShownBikeTag))
        bike.destroy();
}

void rendercamera::showRoom(Room room) {
    // The values of `Room` serve as child indexes, so the order of the enum must match the
    // children of "garageparent".
    showOnlyChild(find("garageparent"), int(room), int(Room::Workshop), int(Room::ParkingHall));
    find("alapalkkiparent").child(0).setActive(room == Room::Workshop);
}

// `displayBike_` does not take up the preview, so displayBike() gives nothing until a model is put
// on display again. With model 0 there is no copy at all.
void rendercamera::activate() {
    disable();
    if (mopo > 0)
        copyModel(mopo, Showplace::Workshop, object().position() + kPreviewOffset, kPreviewAngles)
            .setName("mopo33");
    painter().loadmopedcolors();
}

sliderpaintchange& rendercamera::painter() const {
    return find<sliderpaintchange>("savepaintbutton");
}

Sequence rendercamera::maalaabike() {
    co_await wait(0.05f);
    if (displayBike_) // or the paint would reach the row of bikes that has replaced it
        painter().loadmopedcolors();
}

void rendercamera::resettuness() {
    find<rendertiedot>("mopo33").resettunes();
}

void rendercamera::saveRideStats() {
    // In the shop, in the hall or during a preview there is no display bike to ask. Loading it
    // clears the bikes on show, so this can change what the player sees.
    if (!displayBike_)
        loadmymoped();
    displayBike_.get<rendertiedot>().loadRideStats();
}

void rendercamera::loadShownStages() {
    for (int slot = 0; slot < kPartSlotCount; ++slot)
        osakaytossa[slot] = storedPartStage(prefs(), PartSlot(slot), mopo);
}

void rendercamera::vaihaosatnaytille() {
    // Rims of stage 3 show child 3 of "takakumi" but child 4 of "etukumi", whose stages begin at
    // child 1.
    for (const auto& [name, slot, first] : kVariantHolders)
        showOnlyChild(find(name), first + osakaytossa[int(slot)], first, first + kPartStageCount - 1);
}

Sequence rendercamera::vaihaosat() {
    co_await wait(0.02f);
    loadShownStages();
    log().info("jeejejee");
    vaihaosatnaytille();
}

// Not every frame has a physics step, so the start of a touch is noted here, where it cannot be missed. As
// for the turn itself, only a lone finger on a free view counts: a second finger that comes and goes leaves
// the first one's start where it was.
void rendercamera::update() {
    const std::span<const Touch> touches = world().input().touches();
    if (working && touches.size() == 1 && touches.front().phase == TouchPhase::Began)
        fp = touches.front().position;
}

void rendercamera::fixedUpdate() {
    if (working && world().input().touches().size() == 1)
        turnView();
}

// The drag is measured from where the finger came down, not from the last step, so the turn adds
// up like that of a joystick. A finger 100 pixels away adds 100 * 0.02 = 2 degrees on every
// physics step in which it moves, and one further off turns the view faster.
void rendercamera::turnView() {
    const Touch& touch = world().input().touches().front();
    const Vec2 screen = world().screenSize();
    const Vec2 drag = touch.position - fp;
    const bool isFar = std::abs(drag.x) > kDragThreshold || std::abs(drag.y) > kDragThreshold;
    const int halfHeight = int(screen.y) / 2;
    // On a screen 1000 pixels wide and 600 high, the finger must be at x below 200 and y below
    // 300.
    const bool isInZone =
        touch.position.y < float(halfHeight) && touch.position.x < kDragZoneWidth * screen.x;
    if (touch.phase != TouchPhase::Moved || !isFar || !isInZone)
        return;

    const Object target = maalaanyt ? maalauspaikka : camerapivot;
    Vec3 angles = target.localEulerAngles();
    // Only the longer direction of the drag turns the view, and a tie goes to the pitch.
    if (std::abs(drag.x) > std::abs(drag.y)) {
        angles.y += drag.x * kDegreesPerPixel;
    } else {
        // Wrapping keeps the pitch in the range that limitedPitch() expects, so 359 + 2 becomes 1.
        // The paint stand has no such limit and may turn right over.
        angles.x = wrap(angles.x + drag.y * kDegreesPerPixel, 360);
        if (!maalaanyt)
            angles.x = limitedPitch(angles.x);
    }
    target.setLocalEulerAngles({angles.x, angles.y, 0});
}

void rendercamera::rahhoo() {
    prefs().setInt(keys::coins, kDebugCoins);
    if (const Object debugButtons = tryFind("deletesave"))
        debugButtons.setPosition({9990, 9900, 0});
    setText("coins", coinText(kDebugCoins));
}

void rendercamera::deletee() {
    prefs().eraseAll();
    rahhoo();
}

} // namespace kickstand
