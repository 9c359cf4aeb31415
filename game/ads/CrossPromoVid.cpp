// The cross-promotion window's rules.
#include "game/ads/CrossPromoVid.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/GameManagerBase.h"
#include "game/core/StorageManager.h"

namespace ZandrelSDKSlim {
namespace {

// Runs the promotion panel from the session's level events: a level start hides it, a level load
// may open it, and level ends only raise counters. showWindow and closeWindow both zero the
// counters but set m_StartCounters to opposite values, which switches between opening at each load
// and waiting for a counter. Visibility changes go through setVisible, which also picks the advert
// that openPromotedGame reads.
int launchCount() {
  if (ZR::Game::Managers::StorageManager::IsInstanceNull()) return 0;
  return ZR::Game::Managers::StorageManager::Instance().GameLaunchCount();
}

}  // namespace

void CrossPromoVid::Awake() {
  if (Engine::Button* close = m_CloseBtn.Get()) {
    // The handler holds a Ref instead of this, so a click after the window is gone does nothing.
    close->onClick.Add([self = Engine::Ref<CrossPromoVid>(this)] {
      if (auto* live = self.Get()) live->closeWindow();
    });
  }
  if (Engine::Button* play = m_PlayBtn.Get()) {
    play->onClick.Add([self = Engine::Ref<CrossPromoVid>(this)] {
      if (auto* live = self.Get()) live->openPromotedGame();
    });
  }
  // Subscribed for the window's whole life, also while it is hidden.
  m_Subscriptions.push_back(
      GameManagerBase::OnLevelStarted.Subscribe([this] { setVisible(false); }));
  m_Subscriptions.push_back(GameManagerBase::OnLevelLoaded.Subscribe([this] { onLevelLoaded(); }));
  m_Subscriptions.push_back(
      GameManagerBase::OnLevelFailedNoContinue.Subscribe([this] { ++m_GameOverCounter; }));
  m_Subscriptions.push_back(
      GameManagerBase::OnLevelCompleted.Subscribe([this] { ++m_GameWonCounter; }));
}

// These handlers capture this directly, so they must be dropped before the window goes.
void CrossPromoVid::OnDestroy() { m_Subscriptions.clear(); }

void CrossPromoVid::Start() {
  if (ShowOnFirstLaunch) {
    setVisible(true);
  } else if (launchCount() == 1) {
    // A count of 0, as without a storage manager, matches neither branch and leaves the panel as
    // the scene set it.
    setVisible(false);
  } else if (launchCount() > 1) {
    setVisible(true);
  }
}

bool CrossPromoVid::IsVisible() const {
  const Engine::RectTransform* panel = m_Parent.Get();
  return panel != nullptr && panel->gameObject().activeSelf();
}

void CrossPromoVid::setVisible(bool i_Visible) {
  Engine::RectTransform* panel = m_Parent.Get();
  if (panel == nullptr) return;
  const bool was = panel->gameObject().activeSelf();
  panel->gameObject().SetActive(i_Visible);
  // Only a change from hidden to shown draws a new advert and caption; showing an open panel again
  // keeps its clip running.
  if (!i_Visible || was) return;
  if (!m_AdConfigs.empty()) {
    m_CurrentAd = m_AdConfigs[static_cast<size_t>(
        Engine::Random::Below(static_cast<int>(m_AdConfigs.size())))];
  }
  if (Engine::Text* caption = m_Promotext.Get(); caption != nullptr && !m_PromoTexts.empty()) {
    caption->SetText(m_PromoTexts[static_cast<size_t>(
        Engine::Random::Below(static_cast<int>(m_PromoTexts.size())))]);
  }
  if (Engine::VideoPlayer* player = m_VideoPlayer.Get();
      player != nullptr && !m_CurrentAd.VideoClip.empty()) {
    player->SetUrl(m_CurrentAd.VideoClip);
    if (player->Prepare()) player->Play();
  }
}

void CrossPromoVid::onLevelLoaded() {
  const bool firstLaunch = launchCount() <= 1;
  // After a close the first condition is false, so two completed levels open nothing and the third
  // opens the window at the next load. On a first launch the counters alone can open it.
  if ((!m_StartCounters && !firstLaunch) || m_GameOverCounter >= ShowGameOverCountdown ||
      m_GameWonCounter >= ShowGameWonCountdown) {
    showWindow();
  }
}

void CrossPromoVid::showWindow() {
  m_GameOverCounter = 0;
  m_GameWonCounter = 0;
  m_StartCounters = false;
  Engine::RectTransform* panel = m_Parent.Get();
  setVisible(true);
  if (panel == nullptr) return;
  Engine::Tweening::TweenManager& tweens = Engine::Tweening::TweenSystem::Of(world());
  // A request while the panel moves does nothing.
  if (tweens.IsTweening(panel)) return;
  // The current position is taken as the resting place, which is why a running slide must be ruled
  // out first. A panel resting at x 300 starts from -300.
  const Engine::Vector2 end = panel->anchoredPosition();
  panel->SetAnchoredPosition({-end.x, end.y});
  Engine::Tweening::AnchorPos(*panel, end, k_SlideSeconds).SetUpdate(true);
}

void CrossPromoVid::closeWindow() {
  m_GameOverCounter = 0;
  m_GameWonCounter = 0;
  m_StartCounters = true;
  setVisible(false);
}

void CrossPromoVid::openPromotedGame() {
  if (m_CurrentAd.AndroidAppID.empty()) return;
  // A store identifier is a package name; anything else is not put into an address.
  for (const char c : m_CurrentAd.AndroidAppID) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '_';
    if (!allowed) return;
  }
  const std::string_view format = k_StoreUrlFormat;
  // The format must contain {0}; the 3 below skips those three characters.
  const size_t at = format.find("{0}");
  std::string url(format.substr(0, at));
  url += m_CurrentAd.AndroidAppID;
  url += format.substr(at + 3);
  Engine::Application::OpenURL(url);
}

}  // namespace ZandrelSDKSlim
