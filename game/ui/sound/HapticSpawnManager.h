// Which game events vibrate: a correct or wrong gesture, the main player's win or loss and the
// start countdown's steps each ask for their configured vibration; of the requests of one frame
// only the strongest (the first among equals) plays, through the haptics manager, at the
// manager's next frame update. It lives with the interface because the events it follows come
// from the characters, the mini-games and the countdown above the core.
#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "game/core/HapticSpawnData.h"
#include "game/core/Singleton.h"

namespace ZR::Game::Managers {

class HapticSpawnManager final : public ZandrelSDKSlim::Singleton<HapticSpawnManager> {
 public:
  static constexpr const char* kTypeName = "ZR.Game.Managers.HapticSpawnManager";
  using eEvent = Data::eHapticEvent;

  // Asks for the event's vibration: nothing without a record, with the record switched off, with
  // a priority not above the frame's pending one, or with vibration switched off.
  void Haptic(eEvent i_Event);

  int LastPriority() const { return m_LastPriority; }
  Data::eHapticTypes PendingType() const { return m_HapticType; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // -1: no request this frame.
  int m_LastPriority = -1;
  Data::eHapticTypes m_HapticType = Data::eHapticTypes::Selection;
  std::vector<Engine::Subscription> m_Subscriptions;
};

}  // namespace ZR::Game::Managers
