#pragma once

#include <map>
#include <set>

#include "platform/core/core.h"

namespace ember {

// Remembers, for the run, which rewarded videos are used up on which level.
class AdsController final : public Component {
 public:
  enum class AdsType { WatchToResurrect, WatchToDoublePrize, WatchToGetPotion };

  static inline Ref<AdsController> Instance;

  // A level is known by its `order`.
  static bool Watched(int level, AdsType type);
  static void SetWatched(int level, AdsType type, bool watched);

  // The same for the current level. Without one, nothing is watched and nothing is recorded.
  static bool WatchedHere(AdsType type);
  static void SetWatchedHere(AdsType type, bool watched);

  // Gives the player a clean slate on leaving a level: no deaths, and the revive video on offer.
  static void EndAttempt();

 private:
  void Start() override;

  static inline PerBoot<std::map<int, std::set<AdsType>>> _levelsAdsWatched;
};

}  // namespace ember
