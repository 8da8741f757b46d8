// The keys of the saved game that more than one behaviour uses. Their texts are the format of stored data
// and must not change.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace kickstand {

/// Words and decimal numbers run together with no separator, as numbered keys and object names are.
template <class... Pieces>
std::string joined(const Pieces&... pieces) {
    std::string text;
    const auto append = [&]<class Piece>(const Piece& piece) {
        if constexpr (std::is_integral_v<Piece> || std::is_enum_v<Piece>)
            text += std::to_string(int(piece));
        else
            text += piece;
    };
    (append(pieces), ...);
    return text;
}

/// A performance part of a bike. Each has an installed stage from 0 (stock) to 4.
enum class PartSlot {
    Exhaust,
    Intake,
    Tyres,
    Nos,
    Rims,
    Swingarm,
    Motor,
    Handle,
    WheelieBar,
    Disc,
    Suspension,
    Cdi
};

inline constexpr int kPartSlotCount = 12;
inline constexpr int kPartStageCount = 5;
inline constexpr int kBikeModelCount = 29;
inline constexpr int kCourseLevelCount = 100;

constexpr bool hasTwoRearWheels(int model) {
    return model == 25 || model == 26;
}

namespace keys {

inline constexpr std::string_view coins = "coins";
inline constexpr std::string_view playerName = "myname";
inline constexpr std::string_view daysPlayed = "howmanyday";

// What the next ride is.
inline constexpr std::string_view ride = "maa"; ///< A RideSelector.
inline constexpr std::string_view selectedModel = "mopo";
inline constexpr std::string_view modelName = "mopedname";
inline constexpr std::string_view maxWheelieSpeed = "maxwheeliespeed";
inline constexpr std::string_view dailyEvent = "dailyevent";
inline constexpr std::string_view trafficOff = "trafficoff";
inline constexpr std::string_view denseTraffic = "intense";
inline constexpr std::string_view courseLevel = "haasterata";
inline constexpr std::string_view highestCourseLevel = "maxhaasterata";

// The stats that the ride gives its bike.
inline constexpr std::string_view statSpeed = "arvospeed";
inline constexpr std::string_view statAcceleration = "arvoacc";
inline constexpr std::string_view statWheelie = "arvowheelie";
inline constexpr std::string_view statGrip = "arvogrip";
inline constexpr std::string_view statDurability = "arvodura";

// The bike in use, and its rider.
inline constexpr std::string_view modelInUse = "mopoinuse"; ///< 0 is no bike.
inline constexpr std::string_view wornClothes = "vaatepaalla";
inline constexpr std::string_view wornHelmet = "kyparapaalla";
inline constexpr std::string_view wornVisor = "kyparapaalla2";

// Records.
inline constexpr std::string_view wheelieRecord = "myrecord";
inline constexpr std::string_view wheelieRecordBike = "myrecordbike";
inline constexpr std::string_view endoRecord = "myrecord2";
inline constexpr std::string_view endoRecordBike = "myrecord2bike";
inline constexpr std::string_view wheelieTopSpeed = "fastest";
inline constexpr std::string_view flips = "howmanyvolttis";
inline constexpr std::string_view driftRecord = "driftrecord";
inline constexpr std::string_view endlessRecord = "endlessrecord2a";
inline constexpr std::string_view hiddenItemsFound = "howmanyhiddenfound";
inline constexpr std::string_view townLapRecord = "timeattack";
inline constexpr std::string_view circuitLapRecord = "timeattack2";
inline constexpr std::string_view wheelieLapRecord = "wheeliechallenge"; ///< 666 is none.

// Career totals, which the achievements have targets for. All but the first are whole numbers.
inline constexpr std::string_view totalWheelies = "totalwheelies"; ///< Kilometres.
inline constexpr std::string_view stuntsDone = "stuntsrecord";
inline constexpr std::string_view flipsDone = "fliprecord";
inline constexpr std::string_view donutsDone = "donutsrecord";
inline constexpr std::string_view loopsDone = "looprecord";
inline constexpr std::string_view challengesOpened = "challengeopened";
inline constexpr std::string_view upgradesBought = "paidpart";
inline constexpr std::string_view bikesBought = "paidmoped";
inline constexpr std::string_view videosSeen = "videorecord";
inline constexpr std::string_view lapsDone = "lapsrecord";
inline constexpr std::string_view bowlings = "bowlings";

// Settings.
inline constexpr std::string_view graphicsLevel = "shadow2"; ///< 0 Low, 1 High, 2 Ultra.
inline constexpr std::string_view buttonLayout = "layout";
inline constexpr std::string_view throttleIsSlider = "isslider";
inline constexpr std::string_view expertMode = "expertmode";
inline constexpr std::string_view cameraMode = "Switch";
inline constexpr std::string_view muted = "ismuted";

/// The stage installed on a model. A few pairs share a key: slot 1 of model 10 is slot 11 of model 0.
inline std::string partStage(PartSlot slot, int model) {
    return joined("partinuse", slot, model);
}

/// The stage and the wear (100 is new) of the bike in use, for slots 0 to 6.
inline std::string stageInUse(PartSlot slot) {
    return joined("partinuse", slot);
}

inline std::string partCondition(PartSlot slot) {
    return joined("partcondition", slot);
}

/// The paint of the bike in use: 1 body, 2 chassis, 3 first rim, 4 second rim.
inline std::string usedColor(int number) {
    return joined("usedcolor", number);
}

inline std::string challengeWon(int number) {
    return joined("maaunlocked", number);
}

inline std::string challengeOpen(int number) {
    return joined("maaunlockedd", number);
}

} // namespace keys

} // namespace kickstand
