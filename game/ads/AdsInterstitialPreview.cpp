// The interstitial countdown.
#include "game/ads/AdsInterstitialPreview.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace ZandrelSDKSlim {
namespace {

// Runs a countdown overlay that calls one callback when the step numbered 1 ends and another when
// the overlay closes. Show stores both and starts a coroutine, which ends by calling Close; Close
// may also be called early. Each callback is taken out of its field before it is called, so it
// runs at most once per Show.
Engine::GameObject* findDeep(const Engine::GameObject& i_Object, const std::string& i_Name) {
  for (size_t i = 0; i < i_Object.childCount(); ++i) {
    Engine::GameObject* child = i_Object.GetChild(i);
    if (child->name() == i_Name) return child;
    if (Engine::GameObject* found = findDeep(*child, i_Name)) return found;
  }
  return nullptr;
}

}  // namespace

void AdsInterstitialPreview::SetRefs() {
  if (!Root) Root = gameObject().FindChild("Root");
  if (!CountText) {
    if (Engine::GameObject* count = findDeep(gameObject(), "Count")) {
      CountText = count->GetComponent<Engine::Text>();
    }
  }
}

void AdsInterstitialPreview::Show(std::function<void()> i_ShowAdCallback,
                                  std::function<void()> i_CloseCallback) {
  m_ShowAdCallback = std::move(i_ShowAdCallback);
  m_CloseCallback = std::move(i_CloseCallback);
  setCount(StepCount);
  if (Engine::GameObject* root = Root.Get()) root->SetActive(true);
  // Two countdowns at once would both write the text and both run down the shared m_DelayNow.
  if (!m_Routine.IsNull()) StopCoroutine(m_Routine);
  m_Routine = StartCoroutine(countdown());
}

void AdsInterstitialPreview::Close() {
  // The field is emptied before the call, so a callback that calls Close again does not run itself
  // twice.
  if (std::function<void()> close = std::exchange(m_CloseCallback, {})) close();
  if (Engine::GameObject* root = Root.Get()) root->SetActive(false);
  if (!m_Routine.IsNull()) StopCoroutine(m_Routine);
  m_Routine = {};
}

void AdsInterstitialPreview::setCount(int i_Step) {
  if (Engine::Text* text = CountText.Get()) text->SetText(std::to_string(i_Step));
}

Engine::Routine AdsInterstitialPreview::countdown() {
  int step = StepCount;
  while (true) {
    if (step < 0) {
      // Forgetting the handle first keeps Close from stopping the very coroutine that is calling
      // it.
      m_Routine = {};
      Close();
      co_return;
    }
    setCount(step);
    // Each step starts from the full delay; time overshot in the last frame of the step before is
    // not carried over.
    m_DelayNow = DelayPerStep;
    while (m_DelayNow > 0.0f) {
      co_await Engine::NextFrame();
      m_DelayNow -= Engine::Time::unscaledDeltaTime();
    }
    // With 3 steps of 0.5 seconds the ad is requested after about 1.5 seconds, "0" stays until
    // about 2, and step -1 closes. StepCount must be at least 1 for the request to happen.
    if (step == 1) {
      if (std::function<void()> show = std::exchange(m_ShowAdCallback, {})) show();
    }
    --step;
  }
}

}  // namespace ZandrelSDKSlim
