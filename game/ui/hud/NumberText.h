// A caption that shows one number in the format its text had at first ("LEVEL {0}"): taken from
// its own object's text when none is set, refreshed whenever it is enabled and on every game
// reset. The number is the subclass's value plus m_AddLevel.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

namespace ZR::Game::UI {

class NumberText : public Engine::Component {
 public:
  // Editor-set.
  Engine::Ref<Engine::Text> m_Text;
  int m_AddLevel = 0;

  void Refresh();

 protected:
  NumberText() = default;

  void OnEnable() override;
  void OnDisable() override;

  virtual int value() const = 0;

 private:
  std::optional<std::string> m_TextFormat;
  Engine::Subscription m_ResetSubscription;
};

}  // namespace ZR::Game::UI
