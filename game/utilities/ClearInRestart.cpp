// Clearing a node on the game reset.
#include "game/utilities/ClearInRestart.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManagerBase.h"
#include "game/utilities/ExtensionMethodsV2.h"

namespace ZR::Game::Objects {

void ClearInRestart::Start() {
  m_ResetSubscription = ZandrelSDKSlim::GameManagerBase::OnGameReset.Subscribe(
      [this] { Extensions::ExtensionMethodsV2::RemoveAllChild(gameObject()); });
}

}  // namespace ZR::Game::Objects
