// The cross-promotion window: another game of ours with its looping clip, offered between levels.
// It shows at level loads from the second launch on until the player closes it; after a close it
// comes back after three failed or three completed levels. The play button (or a tap on the clip)
// opens the promoted game's store page.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/ads/AdConfiguration.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
class VideoPlayer;
}  // namespace Engine

namespace ZandrelSDKSlim {

class CrossPromoVid final : public Engine::Component {
 public:
  static constexpr const char* k_StoreUrlFormat = "market://details?id={0}";
  static constexpr float k_SlideSeconds = 0.25f;

  Engine::Ref<Engine::Button> m_PlayBtn;
  Engine::Ref<Engine::Button> m_CloseBtn;
  Engine::Ref<Engine::RectTransform> m_Parent;
  Engine::Ref<Engine::Text> m_Promotext;
  Engine::Ref<Engine::VideoPlayer> m_VideoPlayer;
  std::vector<std::string> m_PromoTexts;
  std::vector<AdConfiguration> m_AdConfigs;
  int ShowGameOverCountdown = 3;
  int ShowGameWonCountdown = 3;
  bool ShowOnFirstLaunch = false;

  bool IsVisible() const;
  int GameOverCounter() const { return m_GameOverCounter; }
  int GameWonCounter() const { return m_GameWonCounter; }
  const AdConfiguration& CurrentAd() const { return m_CurrentAd; }

  void showWindow();
  void closeWindow();
  // Opens the promoted game's store page; nothing without an Android identifier.
  void openPromotedGame();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void setVisible(bool i_Visible);
  void onLevelLoaded();

  int m_GameOverCounter = 0;
  int m_GameWonCounter = 0;
  AdConfiguration m_CurrentAd;
  bool m_StartCounters = false;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZandrelSDKSlim
