#pragma once

namespace kickstand {

class RivalRide;
class Scene;

/// The numbered challenge that the RideSelector names, in the main ride scene.
void buildChallengeScene(Scene& scene);

/// "vastusmopo", dressed for the challenge, with the rider that rides it.
RivalRide& addOpponent(Scene& scene, int number);

} // namespace kickstand
