// The windows and objects that reach beyond the game itself.
#pragma once

#include "platform/core/template.h"

namespace kickstand {

class CloudAccount;
class Scene;
class Text;

/// The garage's day counter, privacy notice, promo panel and rating prompt.
void addPrompts(Object canvas);

/// The built-in provider's rewarded video.
Template videoReelTemplate();

/// "eventtracker", bound to those of the canvas's buttons that have an event. Call it last.
void addAnalytics(Object canvas);

/// "cloud", with its waiting overlay, the bike pictures of its lists and rows of that width for `rows`, which
/// is the content of a scroll list.
CloudAccount& addCloudAccount(Scene& scene, Object rows, float rowWidth);

/// The day's endless list, which the end of a run on the endless road shows in the ride's menu.
void addEndlessRanking(Scene& scene);

/// "rankingtext", the lines of the endless list, at the top of a scroll list's content.
Text& addRankingLines(Object list, float width);

} // namespace kickstand
