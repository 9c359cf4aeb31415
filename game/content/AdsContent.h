// The advertising objects of the game scene: the ads manager with its mediation adapter over the
// local ad network, the tally of what the ads did, the banner helper, and the advertising canvas
// above everything (the network's full-screen ads and banner, the banner's background strip and
// the countdown before an interstitial); optionally the demo player's ad manners.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ads/AdsManagerSettings.h"
#include "game/ads/LocalAdNetworkSettings.h"

namespace Engine {
class Assets;
class World;
}  // namespace Engine

namespace ZandrelSDKSlim {
class AdsManager;
class AdsTally;
class LocalAdNetworkHost;
class AdsDemoViewer;
}  // namespace ZandrelSDKSlim

namespace ZR::Game::Content {

class AdsContent final {
 public:
  struct Options {
    // No ads at all: nothing is built, so no rewarded video is ever offered.
    bool Enabled = true;
    // Overrides of the network's asset for one run.
    std::optional<float> FillRate;
    std::optional<float> LatencySeconds;
    uint64_t Seed = 0;
    // Where the network's commentary goes (headless runs).
    std::function<void(const std::string&)> Commentary;
    // The demo player plays: it closes ads and sometimes watches a video.
    bool DemoViewer = false;
    // How long the demo player looks at a screen before it answers an ad's offer or closes an
    // ad; its own default without one (`shots` lets it linger, so each screen is photographed
    // before an ad covers it).
    std::optional<float> DemoReactionSeconds;
    // Who asks for an interstitial when a level ends: the ads manager itself, following the game
    // manager's level events; or the analytics manager, which asks once it has reported the level
    // and tried the rate-us popup (the game scene's way). Never both: one level end, one request.
    enum class eInterstitialRequests { FromLevelEvents, FromAnalytics };
    eInterstitialRequests InterstitialRequests = eInterstitialRequests::FromLevelEvents;
  };

  struct Handles {
    Engine::Ref<ZandrelSDKSlim::AdsManager> Ads;
    Engine::Ref<ZandrelSDKSlim::AdsTally> Tally;
    Engine::Ref<ZandrelSDKSlim::LocalAdNetworkHost> Network;
    Engine::Ref<ZandrelSDKSlim::AdsDemoViewer> Viewer;
  };

  // What the assets say: the network's behaviour and the manager's values.
  struct Data {
    ZandrelSDKSlim::LocalAdNetworkSettings Network;
    ZandrelSDKSlim::AdsManagerSettings Manager;
  };

  // Reads "ads/network.json" and "ads/ads.json"; throws Engine::AssetError naming the file and
  // field of a bad value.
  static Data Load(const Engine::Assets& i_Assets);
  // Applies the one-run overrides: a fill rate is clamped to 0 … 1, a latency sets both ends of
  // the load latency and the initialisation latency.
  static ZandrelSDKSlim::LocalAdNetworkSettings WithOverrides(
      ZandrelSDKSlim::LocalAdNetworkSettings i_Settings, const Options& i_Options);

  // Builds the ads into the world, best after the managers (the manager runs in its start-up
  // order wherever it is created).
  static Handles Build(Engine::World& i_World, const Data& i_Data, const Options& i_Options);
};

}  // namespace ZR::Game::Content
