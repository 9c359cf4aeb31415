// The player character's camera point and fever node.
#include "game/characters/CharacterPlayer.h"

#include "engine/core/GameObject.h"
#include "game/core/SingletonRegistry.h"

namespace ZR::Game::Characters {

namespace {

// The mirrored count is cleared with the other statics between tests.
[[maybe_unused]] const bool kCountTracked = [] {
  ZandrelSDKSlim::SingletonRegistry::Track([] { CharacterPlayer::s_PlayerGestureCount = 0; });
  return true;
}();

}  // namespace

Engine::Vector3 CharacterPlayer::CameraFollowPosition() const {
  const SkinBase* skin = Skin();
  const Engine::Animator* animator = skin ? skin->Animator() : nullptr;
  return animator ? animator->transform().position() : transform().position();
}

void CharacterPlayer::onSkinReplacing() {
  if (m_FeverParticles.Root) m_FeverParticles.Root->SetParent(&transform());
}

void CharacterPlayer::onSkinReplaced() {
  if (!m_FeverParticles.Root) return;
  const SkinBase* skin = Skin();
  Engine::Animator* animator = skin ? skin->Animator() : nullptr;
  if (animator != nullptr) m_FeverParticles.Root->SetParent(&animator->transform());
}

}  // namespace ZR::Game::Characters
