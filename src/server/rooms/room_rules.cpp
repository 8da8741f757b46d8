/*
 * Looks up by name which scenes, object templates and remote calls a room accepts, and under which
 * limits. HostedRoom asks before it acts on a request. The pointers returned refer to constants,
 * so they stay valid and are not to be freed.
 */
#include "server/rooms/room_rules.h"

#include "shared/keys.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr std::string_view kScenes[] = {"touchonline", "touchonline2", "touchonline3", "touchonline4",
                                        "touchonline5"};

constexpr TemplateRule kBike{.isBike = true};
// isBike is set as well, since HostedRoom refuses remote calls on anything that is not a bike.
constexpr TemplateRule kPoliceBike{.isBike = true, .isPolice = true};
constexpr TemplateRule kStartLights{.ownerOnly = true};

constexpr CallRule kCalls[] = {
    {"startracee", true},
    {"valot1", true},
    {"valot2", true},
    {"valot3", true},
    {"kaataa", true}, // the owner drives the police car and the tractor
    {.operation = "poliisikaato", .onPoliceOnly = true},
};

} // namespace

bool isRoomScene(std::string_view name) {
    return std::ranges::find(kScenes, name) != std::end(kScenes);
}

const TemplateRule* templateRule(std::string_view name) {
    // Bike names are built from the model's number; 26 and 27 are the police bikes.
    for (int model = 0; model < kBikeModelCount; ++model)
        if (name == joined("mopo", model))
            return model == 26 || model == 27 ? &kPoliceBike : &kBike;
    return name == "multivalot" ? &kStartLights : nullptr;
}

const CallRule* callRule(std::string_view operation) {
    const auto rule = std::ranges::find(kCalls, operation, &CallRule::operation);
    return rule == std::end(kCalls) ? nullptr : rule;
}

} // namespace kickstand
