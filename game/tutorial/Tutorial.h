// The drawing tutorial of a mini-game. Once the start countdown is over, each step waits its
// delay in game time (TutorialDelay); if the player has not drawn the right shape by then, the
// game pauses (time scale 0), the mini-game marks its current target, a dimming hint sprite
// fades in and the tutorial screen opens, where a hand draws the shape asked for. A right
// gesture ends the step (the game runs again) and schedules the next; a wrong one changes
// nothing. A reset, a won or lost round, and the tutorial leaving the scene all cancel what is
// pending or showing, and whatever ends a showing step gives the game its time back.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/TutorialData.h"

namespace ZR::Game::MiniGames {
class MiniGameBase;
}

namespace ZR::Game::UI {
class ScreenTutorial;
}

namespace ZR::Game::Objects {

class Tutorial final : public Engine::Component {
 public:
  // The hint sprite's fade, in real seconds (it runs while the game is paused).
  static constexpr float k_FadeTime = 0.25f;

  // A step has come on screen (the game is paused now).
  static inline Engine::Event<> ShownListeners;

  // Editor-set: the hint sprite's object, the sprite (its colour's alpha is the shown alpha) and
  // the tutorial screen.
  Engine::Ref<Engine::GameObject> m_Root;
  Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
  Engine::Ref<UI::ScreenTutorial> m_ScreenTutorial;

  // The pacing (GameConfig.Settings.Tutorial).
  void SetData(const Data::TutorialData& i_Data) { m_Data = i_Data; }

  int StepIndex() const { return m_StepIndex; }
  bool IsShow() const { return m_IsShow; }
  bool IsPending() const { return IsCoroutineRunning(m_ShowTutorialCoroutine); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void reset();
  void tryShow();
  Engine::Routine showTutorial(float i_Delay);
  void hide();
  void fadeSprite(float i_Alpha, bool i_HideAfter);
  // The running mini-game: the one found before, or the first active one of the scene.
  MiniGames::MiniGameBase* findMiniGame();
  // Gives the game its time back if a step is on screen.
  void resumeTime();

  Data::TutorialData m_Data;
  Engine::Color m_SpriteColorDefault = Engine::Color::white();
  int m_StepIndex = 0;
  bool m_IsShow = false;
  Engine::Ref<MiniGames::MiniGameBase> m_MiniGame;
  Engine::Tweening::Tween m_FadeTween;
  Engine::RoutineHandle m_ShowTutorialCoroutine;
  bool m_WasInit = false;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::Objects
