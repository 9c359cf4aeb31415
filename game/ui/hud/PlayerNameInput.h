// The player's name field: it starts with the stored name, stores every change as it is typed
// (an emptied field stores the empty name) and keeps its label on the stored name, showing the
// configured default name while the stored one is empty, as the lobby does.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace ZR::Game::UI {

class PlayerNameInput final : public Engine::Component {
 public:
  // Editor-set: the name label and the field.
  Engine::Ref<Engine::Text> m_Text;
  Engine::Ref<Engine::InputField> m_Input;

  // The field's value-changed handler: the text becomes the stored name at once.
  void OnValueChanged(const std::string& i_Text);

  // What a name shows as: the configured default for the empty name.
  static std::string ShownName(const std::string& i_Name);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void setLabel(const std::string& i_Name);

  Engine::Subscription m_NameSubscription;
  Engine::Subscription m_FieldSubscription;
};

}  // namespace ZR::Game::UI
