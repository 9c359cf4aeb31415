// The skip-for-a-video button.
#include "game/ui/hud/ButtonSkip.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdsHelperManager.h"
#include "game/core/GameManager.h"
#include "game/core/StorageManager.h"

namespace ZR::Game::UI {

// Asks for a rewarded video and moves the stored level on only when the callback reports success.
// The callback captures nothing, so it does not need this button to outlive the video.
void ButtonSkip::OnDown() {
  Managers::AdsHelperManager::Instance().ShowRewardVideo(gameObject().name(), [](bool i_IsSuccess) {
    if (!i_IsSuccess || Managers::StorageManager::IsInstanceNull()) return;
    Managers::StorageManager& storage = Managers::StorageManager::Instance();
    // The new level is stored before the reset, so whatever reads it during the reset finds the
    // new number.
    storage.SetCurrentLevel(storage.CurrentLevel() + 1);
    if (!Managers::GameManager::IsInstanceNull()) Managers::GameManager::Instance().ResetGame();
  });
}

}  // namespace ZR::Game::UI
