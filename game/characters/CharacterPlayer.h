// The body the human steers by drawing gestures. Its action count is mirrored in
// s_PlayerGestureCount for the opponents' catch-up rule, and its fever effect follows the
// animated body from one skin to the next.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/characters/CharacterBase.h"

namespace ZR::Game::Characters {

class CharacterPlayer final : public CharacterBase {
 public:
  // The player's fever effect: the node that carries the particles.
  struct FeverParticles {
    Engine::Ref<Engine::Transform> Root;
  };

  // The action count of the running mini-game's player character; 0 when it starts.
  static inline int s_PlayerGestureCount = 0;

  eCharacterType TypeCharacter() const override { return eCharacterType::Player; }
  bool IsMainPlayer() const override { return true; }

  // The point the camera follows: the animated body, or the character without a skin.
  Engine::Vector3 CameraFollowPosition() const;

  void SetFeverParticles(FeverParticles i_Fever) { m_FeverParticles = i_Fever; }
  const FeverParticles& GetFeverParticles() const { return m_FeverParticles; }

 protected:
  void onStarted() override { s_PlayerGestureCount = 0; }
  void onGestureCountChanged() override { s_PlayerGestureCount = m_GestureCount; }
  // The fever node waits on the character while the old skin goes, then rides the new body.
  void onSkinReplacing() override;
  void onSkinReplaced() override;

 private:
  FeverParticles m_FeverParticles;
};

}  // namespace ZR::Game::Characters
