// The finished-versus-qualified counter.
#include "game/ui/hud/QualifiedCountText.h"

#include <string>

#include "game/tournament/MiniGamesManager.h"

namespace ZR::Game::UI {

// Writes the finished and qualified counts into a text, first from the manager's present values
// and then from its update event, until it is disabled.
void QualifiedCountText::OnEnable() {
  Engine::Ref<QualifiedCountText> self(this);
  // Subscribed before the manager is checked, so a caption enabled without a manager still follows
  // later updates.
  m_FinishedSubscription = Managers::MiniGamesManager::FinishedCountUpdatedListeners.Subscribe(
      [self](int i_Finished, int i_Qualified) {
        if (QualifiedCountText* live = self.Get()) live->show(i_Finished, i_Qualified);
      });
  if (Managers::MiniGamesManager::IsInstanceNull()) return;
  const Managers::MiniGamesManager& manager = Managers::MiniGamesManager::Instance();
  // The event brings only later changes; without this the text would keep its old content until
  // the next one.
  show(manager.FinishedCount(), manager.QualifiedCount());
}

void QualifiedCountText::OnDisable() { m_FinishedSubscription.Reset(); }

void QualifiedCountText::show(int i_Finished, int i_Qualified) {
  Engine::Text* text = m_Text.Get();
  if (text == nullptr) return;
  text->SetText(std::to_string(i_Finished) + "/" + std::to_string(i_Qualified));
}

}  // namespace ZR::Game::UI
