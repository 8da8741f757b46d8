#pragma once

namespace kickstand {

class Content;

/// The five rides inside a room, which the lobby loads by name: "touchonline" (5) the town with the police,
/// the tractor and the shared target; "touchonline2" (12) the circuit with its grid, start button and
/// lights; "touchonline3" (9) the jump park, "touchonline4" (11) the town's lap with the shared target, and
/// "touchonline5" (8) the harbour. Also the start lights' network template, "multivalot".
void addRoomScenes(Content& content);

} // namespace kickstand
