// The countdown's sequence.
#include "game/ui/countdown/TimerGo.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterSignals.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/tournament/MiniGamesManager.h"
#include "game/ui/screens/ScreenTimer.h"

namespace ZR::Game::UI {

// Lays the whole countdown out as one tween sequence when the component is enabled, then lets the
// sequence drive it. Captions and step events are callbacks placed between scale tweens and
// pauses, and the last callback is finish. Killing the sequence therefore cancels everything still
// to come, including the level start, which is how OnDisable stops it.
bool TimerGo::IsRunning() const { return m_Sequence.IsActive(); }

void TimerGo::OnEnable() { startCountdown(); }

// A countdown cut short (a game reset closes the screen) must not start the level afterwards.
void TimerGo::OnDisable() { m_Sequence.Kill(); }

void TimerGo::setCaption(const std::string& i_Text, Engine::Color i_Color, float i_Scale) {
  Engine::Text* text = m_Text.Get();
  if (text == nullptr) return;
  text->SetText(i_Text);
  text->SetColor(i_Color);
  text->transform().SetLocalScale(Engine::Vector3::one() * i_Scale);
}

void TimerGo::appendScale(float i_EndScale, float i_Time, Engine::Tweening::Ease i_Ease) {
  // The caption is looked up while the sequence is built. The pause used in its absence has the
  // tween's length, so step events and the level start keep their timing.
  if (Engine::Text* text = m_Text.Get()) {
    m_Sequence.Append(
        Engine::Tweening::ScaleTo(text->transform(), Engine::Vector3::one() * i_EndScale, i_Time)
            .SetEase(i_Ease));
  } else {
    m_Sequence.AppendInterval(i_Time);
  }
}

void TimerGo::startCountdown() {
  m_Sequence.Kill();
  StartedListeners.Raise();
  if (Engine::Text* text = m_Text.Get()) text->SetText("");

  // The settings are copied: the callbacks run later and must not hold the configuration.
  const Data::GameConfig* config = Data::GameConfig::Instance();
  const Data::TimerGoData settings = config ? config->Settings.TimerGo : Data::TimerGoData{};
  const bool isFinal = !Managers::MiniGamesManager::IsInstanceNull() &&
                       Managers::MiniGamesManager::Instance().IsFinalRound();

  m_Sequence = Engine::Tweening::TweenSystem::Of(world()).CreateSequence();
  Engine::Ref<TimerGo> self(this);
  // Ties the sequence to this component's life, since its callbacks use the raw this pointer.
  m_Sequence.SetTarget(this, [self] { return static_cast<bool>(self); });

  // The banner is appended ahead of the steps and raises no StepListeners event, so it is not part
  // of the step count.
  if (isFinal) {
    const Data::TimerGoData::FinalRoundData banner = settings.FinalRound;
    m_Sequence.AppendCallback([this, banner] {
      setCaption(k_FinalRoundText, Engine::Color::white(), banner.ScaleStart);
    });
    appendScale(banner.ScaleFinish, banner.Time, banner.Ease);
    m_Sequence.AppendInterval(banner.DelayAfter);
  }

  const Data::TimerGoData::AnimationData pop = settings.animationData;
  const int count = static_cast<int>(settings.stepDatas.size());
  for (int i = 0; i < count; ++i) {
    const StepData step = settings.stepDatas[static_cast<size_t>(i)];
    // The loop only queues the callbacks, so each one keeps its own copy of the index and step.
    // Three steps raise (0, 3), (1, 3) and (2, 3) as they come up.
    m_Sequence.AppendCallback([this, i, count, step, pop] {
      setCaption(step.text, step.color, pop.scaleStart);
      StepListeners.Raise(i, count, step);
    });
    appendScale(1.0f, pop.time, pop.ease);
    m_Sequence.AppendInterval(pop.DelayAfter);
  }
  // With no steps and no banner this is the sequence's only entry, so the level still starts.
  m_Sequence.AppendCallback([this] { finish(); });
}

void TimerGo::finish() {
  // The screen is optional, and the level starts without it too. Both events follow LevelStarted,
  // so their listeners find the level already started.
  if (ScreenTimer* screen = m_ScreenTimer.Get()) screen->Close();
  Managers::GameManager::Instance().LevelStarted();
  FinishedListeners.Raise();
  // The characters wake on the end of the countdown.
  Characters::CharacterSignals::CountdownFinishedListeners.Raise();
}

}  // namespace ZR::Game::UI
