// What the game's rooms allow. Anything that is not listed is refused.
#pragma once

#include <string_view>

namespace kickstand {

struct TemplateRule {
    bool ownerOnly = false;
    bool isBike = false;
    bool isPolice = false;
};

struct CallRule {
    std::string_view operation;
    bool ownerOnly = false;
    bool onPoliceOnly = false;
};

bool isRoomScene(std::string_view name);

/// Null for what is not listed.
const TemplateRule* templateRule(std::string_view name);
const CallRule* callRule(std::string_view operation);

} // namespace kickstand
