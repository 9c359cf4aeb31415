// Driving the local network and drawing its ads.
#include "game/ads/LocalAdNetworkHost.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ZandrelSDKSlim {

// Moves the network's clock once a frame and turns what the network asks for into scene objects
// and commentary lines. The network calls Screen, which forwards to the host through a Ref and
// drops the call once the host is gone. Presenting, closing and skipping change m_Showing and its
// companions, and refresh then sets the views from that state. Update counts the ad's time, while
// CloseAd and SkipAd report its end back to the network.
class LocalAdNetworkHost::Screen final : public LocalAdNetwork::IScreen {
 public:
  explicit Screen(LocalAdNetworkHost& i_Host) : m_Host(&i_Host) {}
  void PresentInterstitial(const std::string& i_Placement) override {
    if (auto* host = m_Host.Get()) host->present(eShowing::Interstitial, i_Placement);
  }
  void PresentRewarded(const std::string& i_Placement) override {
    if (auto* host = m_Host.Get()) host->present(eShowing::Rewarded, i_Placement);
  }
  void SetBannerVisible(bool i_Visible, const std::string& i_Placement) override {
    if (auto* host = m_Host.Get()) host->setBanner(i_Visible, i_Placement);
  }
  void Comment(const std::string& i_Line) override {
    if (auto* host = m_Host.Get()) host->comment(i_Line);
  }

 private:
  Engine::Ref<LocalAdNetworkHost> m_Host;
};

void LocalAdNetworkHost::StartNetwork(LocalAdNetworkSettings i_Settings, uint64_t i_GameSeed) {
  // A network that is already running is stopped before its replacement is created, so the old one
  // ignores later requests even if someone still holds a pointer to it.
  if (m_Network) m_Network->Stop();
  m_Network = LocalAdNetwork::Create(std::move(i_Settings), world().dispatcher(), i_GameSeed);
  // The network holds its screen only weakly, so m_Screen is what keeps the screen alive.
  m_Screen = std::make_shared<Screen>(*this);
  m_Network->SetScreen(m_Screen);
}

void LocalAdNetworkHost::SetViews(Views i_Views) {
  m_Views = std::move(i_Views);
  if (Engine::Button* close = m_Views.Close.Get()) {
    // The handler holds a Ref instead of a bare this, so a click that comes after the host is
    // destroyed does nothing.
    close->onClick.Add([self = Engine::Ref<LocalAdNetworkHost>(this)] {
      if (auto* host = self.Get()) host->CloseAd();
    });
  }
  if (Engine::Button* skip = m_Views.Skip.Get()) {
    skip->onClick.Add([self = Engine::Ref<LocalAdNetworkHost>(this)] {
      if (auto* host = self.Get()) host->SkipAd();
    });
  }
  // Brings newly set views to the current state, even when an ad or the banner is already up.
  refresh();
}

void LocalAdNetworkHost::OnDestroy() {
  // The thread stops before the world and its dispatcher go.
  if (m_Network) m_Network->Stop();
}

void LocalAdNetworkHost::comment(const std::string& i_Line) const {
  if (m_Commentary) m_Commentary(i_Line);
}

void LocalAdNetworkHost::present(eShowing i_Kind, const std::string& i_Placement) {
  m_Showing = i_Kind;
  m_Placement = i_Placement;
  // Time and reward start afresh with each ad; otherwise a second rewarded video would inherit the
  // first one's result and could be closed at once.
  m_Elapsed = 0.0f;
  m_RewardWatched = false;
  comment(std::string("ad: ") +
          (i_Kind == eShowing::Interstitial ? "interstitial" : "rewarded video") + " shown (" +
          i_Placement + ")");
  refresh();
}

void LocalAdNetworkHost::setBanner(bool i_Visible, const std::string& i_Placement) {
  // A repeated request changes nothing and gives no line, even if it names another placement.
  if (i_Visible == m_BannerVisible) return;
  m_BannerVisible = i_Visible;
  comment(std::string("ad: banner ") + (i_Visible ? "shown (" + i_Placement + ")" : "hidden"));
  refresh();
}

void LocalAdNetworkHost::CloseAd() {
  if (m_Showing == eShowing::None || !m_Network) return;
  const LocalAdNetworkSettings& settings = m_Network->Settings();
  // The close control exists only once it is allowed: after the interstitial's wait, after the
  // rewarded video's end.
  if (m_Showing == eShowing::Interstitial && m_Elapsed < settings.InterstitialCloseAfterSeconds) {
    return;
  }
  if (m_Showing == eShowing::Rewarded && !m_RewardWatched) return;
  comment(std::string("ad: ") +
          (m_Showing == eShowing::Interstitial ? "interstitial" : "rewarded video") + " closed");
  // Cleared before the report, so a second click finds no ad to close and the network hears of the
  // closing once.
  m_Showing = eShowing::None;
  m_Network->ReportAdClosed();
  refresh();
}

void LocalAdNetworkHost::SkipAd() {
  // Once the video has run to its end only CloseAd ends it, so an earned reward is never told as a
  // skip.
  if (m_Showing != eShowing::Rewarded || !m_Network || m_RewardWatched) return;
  if (m_Elapsed < m_Network->Settings().RewardedSkipAfterSeconds) return;
  comment("ad: rewarded video skipped before its end (no reward)");
  m_Showing = eShowing::None;
  m_Network->ReportAdClosed();
  refresh();
}

void LocalAdNetworkHost::Update() {
  if (!m_Network) return;
  if (m_Showing != eShowing::None) {
    // Ads run in real time, whatever the game's time scale.
    m_Elapsed += Engine::Time::unscaledDeltaTime();
    // The flag limits the report to once per video, in the first frame at or past its length.
    if (m_Showing == eShowing::Rewarded && !m_RewardWatched &&
        m_Elapsed >= m_Network->Settings().RewardedVideoSeconds) {
      m_RewardWatched = true;
      comment("ad: rewarded video watched to the end");
      m_Network->ReportRewardWatched();
    }
    refresh();
  }
  // Called with no ad up too, because initialisation and loads wait on this clock. It comes last,
  // so a reward earned in this frame is reported before the clock moves.
  m_Network->Advance(Engine::Time::realtimeAsDouble());
}

void LocalAdNetworkHost::refresh() {
  const bool showing = m_Showing != eShowing::None;
  if (Engine::GameObject* overlay = m_Views.Overlay.Get()) {
    // Update calls refresh every frame while an ad is up, so SetActive is called only on a change.
    if (overlay->activeSelf() != showing) overlay->SetActive(showing);
  }
  if (Engine::GameObject* banner = m_Views.Banner.Get()) {
    if (banner->activeSelf() != m_BannerVisible) banner->SetActive(m_BannerVisible);
  }
  if (!showing || !m_Network) return;
  const LocalAdNetworkSettings& settings = m_Network->Settings();
  const bool interstitial = m_Showing == eShowing::Interstitial;
  const bool canClose =
      interstitial ? m_Elapsed >= settings.InterstitialCloseAfterSeconds : m_RewardWatched;
  // For a rewarded video the two controls never show together. With a skip after 3 s and a length
  // of 8 s, skip shows from 3 s until the end, then close takes its place.
  const bool canSkip =
      !interstitial && !m_RewardWatched && m_Elapsed >= settings.RewardedSkipAfterSeconds;
  if (Engine::Button* close = m_Views.Close.Get()) {
    if (close->gameObject().activeSelf() != canClose) close->gameObject().SetActive(canClose);
  }
  if (Engine::Button* skip = m_Views.Skip.Get()) {
    if (skip->gameObject().activeSelf() != canSkip) skip->gameObject().SetActive(canSkip);
  }
  if (Engine::Text* title = m_Views.Title.Get()) {
    title->SetText(interstitial ? "Advertisement" : "Rewarded video");
  }
  if (Engine::Text* status = m_Views.Status.Get()) {
    std::string line;
    if (interstitial) {
      // Rounded up, so the count does not reach 0 while the wait still runs: with a wait of 3 s,
      // 0.2 s elapsed leaves 2.8 and shows 3, and 2.9 s elapsed still shows 1.
      const int left =
          static_cast<int>(std::ceil(settings.InterstitialCloseAfterSeconds - m_Elapsed));
      line = canClose ? "Tap X to close" : "Close in " + std::to_string(left) + " s";
    } else {
      const int left = static_cast<int>(std::ceil(settings.RewardedVideoSeconds - m_Elapsed));
      line = m_RewardWatched ? "Reward earned!" : "Reward in " + std::to_string(left) + " s";
    }
    status->SetText(line);
  }
}

}  // namespace ZandrelSDKSlim
