#pragma once

namespace kickstand {

class Scene;

/// The online lobby: the workshop behind, and in front the panels of `LobbyMainPanel`, one at a time.
void buildLobbyScene(Scene& scene);

} // namespace kickstand
