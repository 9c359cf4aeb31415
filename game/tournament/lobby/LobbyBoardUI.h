// The on-screen lobby board: while contestants gather it says how many of the tournament's
// largest size are there, after a round how many remain and then how many qualified. It takes
// its state from the phase when it is shown and refreshes on every arrival and elimination.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/tournament/lobby/BoardTexts.h"

namespace ZR::Game::UI {

class LobbyBoardUI final : public Engine::Component {
 public:
  using eState = Objects::eBoardState;

  static eState StateForPhase(Data::GameConstants::eGameCycleType i_Phase);

  eState State() const { return m_State; }
  void SetTexts(Engine::Text* i_Title, Engine::Text* i_Description) {
    m_Title = i_Title;
    m_Description = i_Description;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override { m_Subscriptions.clear(); }

 private:
  void show();

  Engine::Ref<Engine::Text> m_Title;
  Engine::Ref<Engine::Text> m_Description;
  eState m_State = eState::Welcome;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::UI
