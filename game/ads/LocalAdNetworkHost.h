// The local ad network's place in the scene: it owns the network, moves its clock every frame,
// and is the network's screen. A full-screen interstitial gets a close control ("AdClose") after
// a few seconds; a rewarded video runs for its length, can be skipped ("AdSkip", no reward) after
// a few seconds, and offers "AdClose" once it has run to the end, when the reward is granted; the
// banner is a strip at the bottom. Headless, every step is also told as a commentary line.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/LocalAdNetwork.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace ZandrelSDKSlim {

class LocalAdNetworkHost final : public Engine::Component {
 public:
  using Sink = std::function<void(const std::string&)>;

  static constexpr const char* k_CloseName = "AdClose";
  static constexpr const char* k_SkipName = "AdSkip";

  // The scene objects the ads are drawn with (built by the ads content).
  struct Views {
    Engine::Ref<Engine::GameObject> Overlay;
    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Status;
    Engine::Ref<Engine::Button> Close;
    Engine::Ref<Engine::Button> Skip;
    Engine::Ref<Engine::GameObject> Banner;
  };

  // Creates the network (its thread starts) with these settings and the game's seed.
  void StartNetwork(LocalAdNetworkSettings i_Settings, uint64_t i_GameSeed);
  const std::shared_ptr<LocalAdNetwork>& Network() const { return m_Network; }
  void SetViews(Views i_Views);
  void SetCommentary(Sink i_Sink) { m_Commentary = std::move(i_Sink); }

  enum class eShowing { None, Interstitial, Rewarded };
  eShowing Showing() const { return m_Showing; }
  bool IsRewardWatched() const { return m_RewardWatched; }
  bool IsBannerVisible() const { return m_BannerVisible; }
  // What the close and skip controls do (their buttons call these).
  void CloseAd();
  void SkipAd();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  class Screen;

  void present(eShowing i_Kind, const std::string& i_Placement);
  void setBanner(bool i_Visible, const std::string& i_Placement);
  void comment(const std::string& i_Line) const;
  void refresh();

  std::shared_ptr<LocalAdNetwork> m_Network;
  std::shared_ptr<Screen> m_Screen;
  Views m_Views;
  Sink m_Commentary;
  eShowing m_Showing = eShowing::None;
  std::string m_Placement;
  float m_Elapsed = 0.0f;
  bool m_RewardWatched = false;
  bool m_BannerVisible = false;
};

}  // namespace ZandrelSDKSlim
