// How many have finished against how many places qualify ("2/5"), from the moment it is enabled
// and after every finish; nothing without a text.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

namespace ZR::Game::UI {

class QualifiedCountText final : public Engine::Component {
 public:
  // Editor-set.
  Engine::Ref<Engine::Text> m_Text;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void show(int i_Finished, int i_Qualified);

  Engine::Subscription m_FinishedSubscription;
};

}  // namespace ZR::Game::UI
