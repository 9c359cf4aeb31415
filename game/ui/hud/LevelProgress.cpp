// The race's progress bar.
#include "game/ui/hud/LevelProgress.h"

#include "engine/tween/UiTweens.h"
#include "game/core/GameManagerBase.h"
#include "game/minigames/running/Road.h"
#include "game/tournament/GameCycleManager.h"

namespace ZR::Game::UI {

using eGameCycleType = Data::GameConstants::eGameCycleType;

// Moves a filled image along with the race by listening to three events: strides on the road, the
// game reset and the game cycle. Each handler ends in SetProgress, which owns the one running
// tween. The subscriptions live from OnEnable to OnDisable, so a hidden bar hears nothing and
// starts again from empty when it is shown.
void LevelProgress::OnEnable() {
  SetProgress(0.0f, 0.0f);
  Engine::Ref<LevelProgress> self(this);
  m_Subscriptions.push_back(MiniGames::Road::StepListeners.Subscribe(
      [self](Characters::CharacterBase& i_Character, MiniGames::Step&, int i_Index, int i_Count) {
        LevelProgress* live = self.Get();
        // The count check also keeps the division below from dividing by zero.
        if (live == nullptr || !i_Character.IsMainPlayer() || i_Count <= 0) return;
        // The index counts from 0, so stone 4 of 20 fills the bar to 5 / 20 = 0.25 and the last
        // stone to 1.
        live->SetProgress(static_cast<float>(i_Index + 1) / static_cast<float>(i_Count),
                          k_FillTime);
      }));
  m_Subscriptions.push_back(ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([self] {
    if (LevelProgress* live = self.Get()) live->SetProgress(0.0f, 0.0f);
  }));
  // The level's start changes nothing: the bar was emptied when the race's screen opened.
  m_Subscriptions.push_back(
      Managers::GameCycleManager::UpdateListeners.Subscribe([self](eGameCycleType i_Type) {
        LevelProgress* live = self.Get();
        if (live != nullptr && i_Type == eGameCycleType::MiniGameWin) {
          live->SetProgress(1.0f, k_FillTime);
        }
      }));
}

void LevelProgress::OnDisable() { m_Subscriptions.clear(); }

void LevelProgress::SetProgress(float i_Amount, float i_Duration) {
  // Killed before either branch: a tween left running would go on writing its own fill over an
  // amount set at once.
  m_ProgressTween.Kill();
  Engine::Image* image = m_Progress.Get();
  if (image == nullptr) return;
  if (i_Duration > 0.0f) {
    m_ProgressTween = Engine::Tweening::FillAmount(*image, i_Amount, i_Duration)
                          .SetEase(Engine::Tweening::Ease::OutSine);
  } else {
    image->SetFillAmount(i_Amount);
  }
}

}  // namespace ZR::Game::UI
