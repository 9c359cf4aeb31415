// The drawing tutorial.
#include "game/tutorial/Tutorial.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameManagerBase.h"
#include "game/core/StorageManager.h"
#include "game/minigames/base/MiniGameBase.h"
#include "game/tournament/GameCycleManager.h"
#include "game/tutorial/TutorialDelay.h"
#include "game/ui/countdown/TimerGo.h"
#include "game/ui/screens/ScreenTutorial.h"

namespace ZR::Game::Objects {

using eGameCycleType = Data::GameConstants::eGameCycleType;

// Runs the tutorial steps of a round: the end of the countdown starts at step 0, each correct
// gesture hides the step and moves to the next, and a win, a defeat or a game reset clears
// everything. tryShow looks up the step's delay and schedules showTutorial, which opens the screen
// and stops time. m_IsShow records that this object holds the pause, and the paths that end a step
// release it through resumeTime.
void Tutorial::OnEnable() {
  Engine::Ref<Tutorial> self(this);
  // Wraps a handler so that it looks the tutorial up again on every event and does nothing once
  // the object is gone.
  auto live = [self](auto i_Do) {
    return [self, i_Do](auto&&... i_Args) {
      if (Tutorial* tutorial = self.Get()) i_Do(*tutorial, i_Args...);
    };
  };
  m_Subscriptions.push_back(Managers::GameCycleManager::UpdateListeners.Subscribe(
      live([](Tutorial& i_Tutorial, eGameCycleType i_Type) {
        if (i_Type == eGameCycleType::MiniGameWin || i_Type == eGameCycleType::MiniGameDefeat) {
          i_Tutorial.reset();
        }
      })));
  m_Subscriptions.push_back(ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe(
      live([](Tutorial& i_Tutorial) { i_Tutorial.reset(); })));
  m_Subscriptions.push_back(UI::TimerGo::FinishedListeners.Subscribe(live([](Tutorial& i_Tutorial) {
    i_Tutorial.m_StepIndex = 0;
    i_Tutorial.tryShow();
  })));
  m_Subscriptions.push_back(MiniGames::MiniGameBase::GestureResultListeners.Subscribe(
      live([](Tutorial& i_Tutorial, bool i_IsCorrect) {
        if (!i_IsCorrect) return;
        // The index moves first so that tryShow reads the next step's delay. hide has to come
        // before tryShow, because it stops the pending routine and would cancel the one just
        // scheduled.
        i_Tutorial.m_StepIndex += 1;
        i_Tutorial.hide();
        i_Tutorial.tryShow();
      })));
  reset();
}

void Tutorial::OnDisable() {
  m_Subscriptions.clear();
  // Leaving the scene (or being switched off) mid-step must not leave the game paused; the
  // objects around may be going too, so nothing else is touched.
  resumeTime();
  m_FadeTween.Kill();
  m_ShowTutorialCoroutine = {};
}

// Restores the time scale just when a step of this tutorial had stopped it, so repeated calls
// leave a scale set elsewhere alone.
void Tutorial::resumeTime() {
  if (m_IsShow) Engine::Time::SetTimeScale(1.0f);
  m_IsShow = false;
}

void Tutorial::reset() {
  StopAllCoroutines();
  m_ShowTutorialCoroutine = {};
  // A step on screen when the round ends or the game resets closes at once, and the game runs.
  const bool wasShowing = m_IsShow;
  resumeTime();
  if (wasShowing) {
    if (UI::ScreenTutorial* screen = m_ScreenTutorial.Get()) screen->Close();
    if (MiniGames::MiniGameBase* miniGame = m_MiniGame.Get()) miniGame->HideTutorialMask(0.0f);
  }
  m_MiniGame = nullptr;
  m_FadeTween.Kill();
  Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get();
  // The editor's colour is captured once, before the alpha is zeroed below. A later reset would
  // read alpha 0, and showTutorial would then fade in to nothing.
  if (!m_WasInit && sprite != nullptr) {
    m_SpriteColorDefault = sprite->color();
    m_WasInit = true;
  }
  m_StepIndex = 0;
  if (Engine::GameObject* root = m_Root.Get()) root->SetActive(false);
  if (sprite != nullptr) sprite->SetColor(sprite->color().WithAlpha(0.0f));
}

void Tutorial::tryShow() {
  StopCoroutine(m_ShowTutorialCoroutine);
  m_ShowTutorialCoroutine = {};
  const int level = Managers::StorageManager::IsInstanceNull()
                        ? 1
                        : Managers::StorageManager::Instance().CurrentLevel();
  const float delay = GetTutorialDelay(m_Data, m_StepIndex, level);
  // A delay of zero or less means that this step has no tutorial at this level, so the game simply
  // runs on.
  if (delay > 0.0f && gameObject().activeInHierarchy()) {
    m_ShowTutorialCoroutine = StartCoroutine(showTutorial(delay));
  }
}

Engine::Routine Tutorial::showTutorial(float i_Delay) {
  co_await Engine::Seconds(i_Delay);
  // The wait is over and the rest runs without suspending, so there is no pending routine left for
  // hide or tryShow to stop.
  m_ShowTutorialCoroutine = {};
  MiniGames::MiniGameBase* miniGame = findMiniGame();
  // Checked before anything opens or pauses: without a mini-game, or with no gestures to draw,
  // time keeps running.
  if (miniGame == nullptr || miniGame->GetGestures().empty()) co_return;
  miniGame->ShowTutorialMask();
  if (Engine::GameObject* root = m_Root.Get()) root->SetActive(true);
  fadeSprite(m_SpriteColorDefault.a, false);
  if (UI::ScreenTutorial* screen = m_ScreenTutorial.Get()) screen->Open();
  Engine::Time::SetTimeScale(0.0f);
  // Set together with the pause, since resumeTime relies on it to know that there is one to undo.
  // Listeners are told last, when the step is fully up.
  m_IsShow = true;
  ShownListeners.Raise();
}

void Tutorial::hide() {
  // Read before resumeTime clears the flag. A correct gesture can arrive with no step on screen,
  // and then the mini-game's mask is left alone.
  const bool wasShowing = m_IsShow;
  resumeTime();
  StopCoroutine(m_ShowTutorialCoroutine);
  m_ShowTutorialCoroutine = {};
  if (UI::ScreenTutorial* screen = m_ScreenTutorial.Get()) screen->Close();
  fadeSprite(0.0f, true);
  MiniGames::MiniGameBase* miniGame = m_MiniGame.Get();
  if (miniGame != nullptr && wasShowing) miniGame->HideTutorialMask(k_FadeTime);
}

// Fades from the sprite's present alpha, replacing a fade in progress, and can switch the root off
// at the end. Without a sprite there is nothing to wait for, so the root is switched off at once.
// The callbacks hold Refs instead of raw pointers because the sprite or root may be destroyed
// during the fade.
void Tutorial::fadeSprite(float i_Alpha, bool i_HideAfter) {
  m_FadeTween.Kill();
  Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get();
  const Engine::Ref<Engine::GameObject> root = m_Root;
  auto hideRoot = [root, i_HideAfter] {
    if (i_HideAfter && root) root->SetActive(false);
  };
  if (sprite == nullptr) {
    hideRoot();
    return;
  }
  const Engine::Ref<Engine::SpriteRenderer> ref(sprite);
  m_FadeTween = Engine::Tweening::TweenSystem::Of(world())
                    .To([ref] { return ref ? ref->color().a : 0.0f; },
                        [ref](float i_Value) {
                          if (ref) ref->SetColor(ref->color().WithAlpha(i_Value));
                        },
                        i_Alpha, k_FadeTime)
                    .SetEase(Engine::Tweening::Ease::Linear)
                    .SetUpdate(true)
                    .SetTarget(sprite, [ref] { return static_cast<bool>(ref); })
                    .OnComplete(hideRoot);
}

// Keeps the known mini-game while it is active and enabled, otherwise searches the world again;
// the result can be null.
MiniGames::MiniGameBase* Tutorial::findMiniGame() {
  if (MiniGames::MiniGameBase* known = m_MiniGame.Get()) {
    if (known->isActiveAndEnabled()) return known;
  }
  m_MiniGame = world().FindObjectOfType<MiniGames::MiniGameBase>();
  return m_MiniGame.Get();
}

}  // namespace ZR::Game::Objects
