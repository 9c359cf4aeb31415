// The one-number captions.
#include "game/ui/hud/NumberText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextFormat.h"
#include "game/core/GameManagerBase.h"

namespace ZR::Game::UI {

// Keeps a caption's number current by formatting the subclass's value into the text's own initial
// string, on enabling and on each game reset until it is disabled.
void NumberText::OnEnable() {
  if (!m_Text) m_Text = GetComponent<Engine::Text>();
  Engine::Ref<NumberText> self(this);
  m_ResetSubscription = ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe([self] {
    if (NumberText* live = self.Get()) live->Refresh();
  });
  Refresh();
}

void NumberText::OnDisable() { m_ResetSubscription.Reset(); }

void NumberText::Refresh() {
  Engine::Text* text = m_Text.Get();
  if (text == nullptr) return;
  // Kept once, before the first overwrite: after that the text reads like "LEVEL 3" and has no {0}
  // left to fill.
  if (!m_TextFormat) m_TextFormat = text->text();
  text->SetText(Engine::TextFormat::Format(*m_TextFormat, value() + m_AddLevel));
}

}  // namespace ZR::Game::UI
