// The player's name field.
#include "game/ui/hud/PlayerNameInput.h"

#include "game/core/CharacterPlayerData.h"
#include "game/core/GameConfig.h"
#include "game/core/StorageManager.h"

namespace ZR::Game::UI {

using Managers::StorageManager;

// Ties an input field and a label to the stored player name. Typing goes from the field through
// OnValueChanged into the storage, while the label listens to the storage's own name event. The
// field is filled only on enabling, so a name changed elsewhere reaches the label but not the
// field.
std::string PlayerNameInput::ShownName(const std::string& i_Name) {
  if (!i_Name.empty()) return i_Name;
  if (const Data::GameConfig* config = Data::GameConfig::Instance()) {
    return config->Characters.CharacterPlayer.PlayerNameDefault;
  }
  // Without a loaded config the default comes from the struct's own initial value.
  return Data::CharacterPlayerData{}.PlayerNameDefault;
}

void PlayerNameInput::OnEnable() {
  if (StorageManager::IsInstanceNull()) return;
  const std::string name = StorageManager::Instance().PlayerName();
  if (Engine::InputField* field = m_Input.Get()) {
    // Set without notifying and before subscribing, so filling the field does not store the name
    // again.
    field->SetTextWithoutNotify(name);
    Engine::Ref<PlayerNameInput> self(this);
    m_FieldSubscription = field->onValueChanged.Subscribe([self](const std::string& i_Text) {
      if (PlayerNameInput* live = self.Get()) live->OnValueChanged(i_Text);
    });
  }
  // The event reports only later changes, so the present name is shown by hand.
  setLabel(name);
  Engine::Ref<PlayerNameInput> self(this);
  m_NameSubscription =
      StorageManager::PlayerNameUpdatedListeners.Subscribe([self](const std::string& i_Name) {
        if (PlayerNameInput* live = self.Get()) live->setLabel(i_Name);
      });
}

void PlayerNameInput::OnDisable() {
  m_NameSubscription.Reset();
  m_FieldSubscription.Reset();
}

void PlayerNameInput::OnValueChanged(const std::string& i_Text) {
  if (StorageManager::IsInstanceNull()) return;
  StorageManager::Instance().SetPlayerName(i_Text);
}

void PlayerNameInput::setLabel(const std::string& i_Name) {
  if (Engine::Text* label = m_Text.Get()) label->SetText(ShownName(i_Name));
}

}  // namespace ZR::Game::UI
