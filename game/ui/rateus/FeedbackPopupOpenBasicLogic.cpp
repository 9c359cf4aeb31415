// The feedback popup's once-per-listed-level rule.
#include "game/ui/rateus/FeedbackPopupOpenBasicLogic.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "game/core/StorageManager.h"

namespace ZandrelSDKSlim {

// Answers whether the current level is listed and differs from the last one that got a yes. Asking
// is not free of effects: a yes is saved at once, so ask once per decision.
bool FeedbackPopupOpenBasicLogic::ShouldOpen() const {
  const int level = ZR::Game::Managers::StorageManager::Instance().CurrentLevel();
  if (std::find(OpenOnLevels.begin(), OpenOnLevels.end(), level) == OpenOnLevels.end()) {
    return false;
  }
  if (Engine::PlayerPrefs::GetInt(k_LastLevelShown, 0) == level) return false;
  // Only the latest level is kept: with levels 3 and 7 listed, a yes at 7 lets 3 answer yes again.
  Engine::PlayerPrefs::SetInt(k_LastLevelShown, level);
  return true;
}

}  // namespace ZandrelSDKSlim
