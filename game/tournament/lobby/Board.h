// The 3D board in the lobby: the same counts as the on-screen board in the board's own words and
// colours. It pops up when shown and shrinks away when hidden; its state and hiding are driven by
// actions bound to it, not by the game's code.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/tournament/lobby/BoardTexts.h"
#include "game/tournament/lobby/LobbySceneData.h"

namespace ZR::Game::Objects {

class Board final : public Engine::Component {
 public:
  using eState = eBoardState;
  static constexpr float k_ShowTime = 0.25f;

  eState State() const { return m_State; }
  // Shows the state's texts and colours the board.
  void SetState(eState i_State);
  // Shrinks away, then the board is switched off.
  void Hide();

  void SetMainRenderer(Engine::Renderer* i_Renderer) { m_MainRenderer = i_Renderer; }
  void SetTexts(Engine::Text* i_Title, Engine::Text* i_Description) {
    m_Title = i_Title;
    m_Description = i_Description;
  }
  void SetColors(const BoardColorsData& i_Colors) {
    m_Search = i_Colors.Search;
    m_Remain = i_Colors.Remain;
    m_Qualified = i_Colors.Qualified;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override { m_ShowTween.Kill(); }

 private:
  Engine::Ref<Engine::Renderer> m_MainRenderer;
  Engine::Ref<Engine::Text> m_Title;
  Engine::Ref<Engine::Text> m_Description;
  Engine::Color m_Remain = Engine::Color::yellow();
  Engine::Color m_Qualified = Engine::Color::green();
  Engine::Color m_Search = Engine::Color::blue();
  eState m_State = eState::Welcome;
  Engine::Tweening::Tween m_ShowTween;
};

}  // namespace ZR::Game::Objects
