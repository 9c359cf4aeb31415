// The demo player's manners with ads: it closes an ad once its close control shows (so it
// watches a rewarded video to its end), and at the level-complete screen it sometimes chooses to
// watch a video for the bigger reward. It presses the controls through the input device, as a
// finger would, and draws its choice from the game's random generator.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class GameObject;
}

namespace ZandrelSDKSlim {

class AdsDemoViewer final : public Engine::Component {
 public:
  // Chance to watch the video at each level-complete screen that offers one.
  float WatchChance = 0.5f;
  float ReactionSeconds = 0.5f;
  static constexpr const char* k_RewardClaimName = "ClaimReward";

  int VideosChosen() const { return m_VideosChosen; }
  int AdsClosed() const { return m_AdsClosed; }

 protected:
  void OnEnable() override;

 private:
  Engine::Routine watch();
  Engine::Routine press(Engine::GameObject& i_Target);
  Engine::GameObject* find(const std::string& i_Name);
  // Shown, pressable and the topmost thing under its centre.
  bool isVisible(Engine::GameObject& i_Target) const;

  Engine::Ref<Engine::GameObject> m_Close;
  Engine::Ref<Engine::GameObject> m_Claim;
  int m_VideosChosen = 0;
  int m_AdsClosed = 0;
};

}  // namespace ZandrelSDKSlim
